#include "PictureDetails.h"

#include <QLabel>
#include <QVBoxLayout>

namespace glimmora {
namespace {

// A line with a longer word (a long file name) is cut off rather than widening the whole pane;
// its tip shows it whole.
constexpr int widestUncutWord = 120;

// Labels carry as many tabs as they needed on the old tab stops: the first field is the label,
// the others make the value.
QString lineText(const QString& line)
{
    const QStringList fields = line.split(u'\t', Qt::SkipEmptyParts);
    if (fields.size() < 2)
        return line.trimmed().toHtmlEscaped();
    return QStringLiteral("<b>%1</b> %2").arg(fields.constFirst().toHtmlEscaped(),
                                              fields.mid(1).join(u' ').toHtmlEscaped());
}

} // namespace

PictureDetails::PictureDetails(QWidget* parent) : QWidget(parent), lines_(new QVBoxLayout(this))
{
    lines_->setContentsMargins(18, 2, 4, 6);
    lines_->setSpacing(2);
}

void PictureDetails::showInformation(const QString& information)
{
    if (information == information_)
        return;
    information_ = information;
    while (QLayoutItem* line = lines_->takeAt(0)) {
        delete line->widget();
        delete line;
    }
    for (const QString& line : information.split(u'\n', Qt::SkipEmptyParts)) {
        auto* label = new QLabel(lineText(line));
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        if (label->minimumSizeHint().width() > widestUncutWord) {
            label->setMinimumWidth(widestUncutWord);
            label->setToolTip(QString(line).replace(u'\t', u' ').simplified());
        }
        lines_->addWidget(label);
    }
}

} // namespace glimmora
