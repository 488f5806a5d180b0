/*
 * Shows a picture's data as a list, or a message when it has none, stacked in one layout so that
 * only one is visible. showPicture and reload read the data with the page's own display options,
 * hand the sections and the stored thumbnail to the list, and choose the layer. A right click
 * builds a fresh menu whose actions act on the current path through injected callables, and
 * toggling an option reloads at once. Options are written to the settings when the page hides; the
 * translation flag is also written as soon as it is toggled.
 */
#include "PictureDataPage.h"

#include "PictureDataList.h"

#include "core/FileReplacement.h"
#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"
#include "jpeg/EmbeddedJpegs.h"
#include "jpeg/ExifThumbnail.h"
#include "jpeg/PictureDataText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>

namespace glimmora {
namespace {

constexpr int noPictureDataText = 32806;
constexpr int copiedText = 33264;
// The items of the menu.
constexpr int copyText = 40384;
constexpr int saveDataText = 40386;
constexpr int loadDataText = 40388;
constexpr int removeDataText = 40440;
constexpr int showUnknownText = 40481;
constexpr int showTagNumbersText = 40483;
constexpr int translateText = 40487;
// The message stands a little below the top of the page.
constexpr int messageTopMargin = 10;

// The small picture the file carries, as it is stored; null when it has none.
QImage storedThumbnail(const QString& path)
{
    // A file with no thumbnail, or one that does not decode, yields a null image, and the list
    // draws nothing for it.
    const QByteArray jpeg = readDisplayThumbnail(path, false).jpeg;
    if (jpeg.isEmpty())
        return {};
    PixelAllowance allowance;
    return decodeEmbeddedJpeg(jpeg, allowance).value_or(QImage());
}

} // namespace

PictureDataPage::PictureDataPage(SettingsStore& settings, PromptService& prompts, RemoveData removeData,
                                 bool offersTranslation, QWidget* parent)
    : QWidget(parent), settings_(settings), prompts_(prompts), removeData_(std::move(removeData)),
      offersTranslation_(offersTranslation), options_(pictureDataOptions(settings)),
      layers_(new QStackedLayout(this)), list_(new PictureDataList), message_(new QLabel)
{
    message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    message_->setContentsMargins(0, messageTopMargin, 0, 0);
    // The list is added first and so starts as the current layer, empty until the first reload.
    layers_->addWidget(list_);
    layers_->addWidget(message_);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The rows of the title bands and those below an entry's drawing have no name: they
        // stand for no entry.
        if (!entryChosen_ || !index.isValid() || list_->rows().row(index.row()).name.isEmpty())
            return;
        entryChosen_(list_->rows().row(index.row()));
    });
}

void PictureDataPage::setEntryChosenAction(EntryChosen action) { entryChosen_ = std::move(action); }

void PictureDataPage::setDataFileActions(DataFileAction save, DataFileAction load)
{
    saveData_ = std::move(save);
    loadData_ = std::move(load);
}

void PictureDataPage::showPicture(const QString& path)
{
    // Only a repeat of the same non-empty path is skipped; an empty path is read again each time.
    if (path == path_ && !path_.isEmpty())
        return;
    path_ = path;
    reload();
}

void PictureDataPage::reload()
{
    sections_ = pictureDataSections(readListedPictureData(path_, options_), options_);
    // The thumbnail is read only when there are sections to show it beside.
    list_->setSections(sections_, sections_.isEmpty() ? QImage() : storedThumbnail(path_));
    if (sections_.isEmpty()) {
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

QMenu* PictureDataPage::createMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // Saving and loading need both actions; until setDataFileActions gives them, they are left out
    // of the menu.
    if (saveData_ && loadData_) {
        QAction* save = menu->addAction(text(saveDataText), this, [this] { saveData_(path_); });
        save->setEnabled(!path_.isEmpty());
        QAction* load = menu->addAction(text(loadDataText), this, [this] { loadData_(path_); });
        // Loading writes into the picture itself, so a write-protected picture cannot take it.
        load->setEnabled(!path_.isEmpty() && !isWriteProtected(path_));
    }
    QAction* remove = menu->addAction(text(removeDataText), this, [this] { removeData_(path_); });
    remove->setEnabled(!path_.isEmpty());
    menu->addSeparator();
    // Each option shows the list again at once.
    const auto addToggle = [this, menu](int textNumber, bool PictureDataOptions::*option) {
        QAction* action = menu->addAction(text(textNumber));
        action->setCheckable(true);
        action->setChecked(options_.*option);
        connect(action, &QAction::toggled, this, [this, option](bool on) {
            options_.*option = on;
            reload();
        });
        return action;
    };
    addToggle(showUnknownText, &PictureDataOptions::showUnknown);
    addToggle(showTagNumbersText, &PictureDataOptions::showTagNumbers);
    if (offersTranslation_) {
        QAction* translate = addToggle(translateText, &PictureDataOptions::translate);
        // This second connection runs beside the reload and stores the translation at once.
        connect(translate, &QAction::toggled, this, [this](bool on) { storePictureDataTranslation(settings_, on); });
    }
    menu->addSeparator();
    menu->addAction(text(copyText), this, [this] { copyAsText(); });
    return menu;
}

void PictureDataPage::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createMenu(this);
    // Deleting on close keeps the menus made by repeated right clicks from piling up under the
    // page.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void PictureDataPage::hideEvent(QHideEvent* event)
{
    // Leaving the page closes the list.
    storePictureDataListFlags(settings_, options_);
    QWidget::hideEvent(event);
}

void PictureDataPage::copyAsText()
{
    // sections_ holds what the last reload showed, so the copied text matches the list.
    QGuiApplication::clipboard()->setText(pictureDataText(path_, sections_));
    prompts_.inform(text(copiedText));
}

} // namespace glimmora
