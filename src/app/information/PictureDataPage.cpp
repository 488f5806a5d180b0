#include "PictureDataPage.h"

#include "PictureDataList.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "jpeg/PictureDataRows.h"

#include <QLabel>
#include <QStackedLayout>

namespace glimmora {
namespace {

constexpr int noPictureDataText = 32806;
// The message stands a little below the top of the page.
constexpr int messageTopMargin = 10;

} // namespace

PictureDataPage::PictureDataPage(const PictureDataOptions& options, QWidget* parent)
    : QWidget(parent), options_(options), layers_(new QStackedLayout(this)), list_(new PictureDataList),
      message_(new QLabel)
{
    message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    message_->setContentsMargins(0, messageTopMargin, 0, 0);
    layers_->addWidget(list_);
    layers_->addWidget(message_);
}

void PictureDataPage::showPicture(const QString& path)
{
    if (path == path_ && !path_.isEmpty())
        return;
    path_ = path;
    reload();
}

void PictureDataPage::reload()
{
    const QList<PictureDataSection> sections =
        pictureDataSections(readListedPictureData(path_, options_), options_);
    list_->setSections(sections);
    if (sections.isEmpty()) {
        message_->setText(formatMessage(text(noPictureDataText), {path_}));
        layers_->setCurrentWidget(message_);
    } else {
        layers_->setCurrentWidget(list_);
    }
}

QString PictureDataPage::shownMessage() const
{
    return layers_->currentWidget() == message_ ? message_->text() : QString();
}

} // namespace glimmora
