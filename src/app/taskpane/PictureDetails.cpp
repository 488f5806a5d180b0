#include "PictureDetails.h"

#include <QFormLayout>
#include <QLabel>

#include <algorithm>

namespace glimmora {
namespace {

// A value with a longer word (a long file name) is cut off rather than widening the whole pane.
constexpr int widestUncutWord = 100;

} // namespace

PictureDetails::PictureDetails(QWidget* parent) : QWidget(parent), rows_(new QFormLayout(this))
{
    rows_->setContentsMargins(18, 2, 4, 6);
    rows_->setHorizontalSpacing(8);
    rows_->setVerticalSpacing(2);
    // A narrow pane puts a value under its label rather than cutting it off.
    rows_->setRowWrapPolicy(QFormLayout::WrapLongRows);
    rows_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rows_->setLabelAlignment(Qt::AlignLeft);
}

void PictureDetails::showInformation(const QString& information)
{
    if (information == information_)
        return;
    information_ = information;
    while (rows_->rowCount() > 0)
        rows_->removeRow(0);
    for (const QString& line : information.split(u'\n', Qt::SkipEmptyParts)) {
        // Labels carry as many tabs as they needed on the old tab stops.
        const QStringList fields = line.split(u'\t', Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        auto* label = new QLabel(fields.constFirst());
        label->setTextFormat(Qt::PlainText);
        if (fields.size() == 1) {
            label->setWordWrap(true);
            rows_->addRow(label);
            continue;
        }
        auto* value = new QLabel(fields.mid(1).join(u' '));
        value->setTextFormat(Qt::PlainText);
        value->setWordWrap(true);
        value->setMinimumWidth(std::min(value->minimumSizeHint().width(), widestUncutWord));
        value->setToolTip(value->text());
        rows_->addRow(label, value);
    }
}

} // namespace glimmora
