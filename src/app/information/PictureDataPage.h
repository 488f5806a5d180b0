#pragma once

#include "jpeg/PictureDataOptions.h"
#include "jpeg/PictureDataRows.h"

#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QStackedLayout;

namespace glimmora {

class PictureDataList;
class PromptService;
class SettingsStore;

// The picture-data page: the list of a picture's data, or the text that says it has none, and
// the menu a right click on either opens: save the picture's data to a file or load them from
// one, remove them, the display options, copy the list as text.
class PictureDataPage : public QWidget {
public:
    // Removes the data of the picture after asking; the window then tells the page of the
    // changed picture as it tells every view.
    using RemoveData = std::function<void(const QString& picture)>;
    // Saves the picture's data to a file the user chooses, or loads them from one into it.
    using DataFileAction = std::function<void(const QString& picture)>;

    // The page reads its display options from the settings when it is made and keeps them while
    // it lives; it writes the translation back when it is switched, the other two when the page
    // is left. offersTranslation says whether the menu offers to translate at all.
    PictureDataPage(SettingsStore& settings, PromptService& prompts, RemoveData removeData, bool offersTranslation,
                    QWidget* parent = nullptr);

    // The menu offers saving and loading once they are given; loading only while the picture
    // shown can be written.
    void setDataFileActions(DataFileAction save, DataFileAction load);

    // An entry double-clicked in the list (the rename panel, while open, takes its tag into the
    // name template); rows that stand for no entry are not told.
    using EntryChosen = std::function<void(const PictureDataRow& entry)>;
    void setEntryChosenAction(EntryChosen action);

    // Reads the picture's data, unless the page shows that picture already.
    void showPicture(const QString& path);
    // Reads the data of the picture shown again.
    void reload();
    const QString& path() const { return path_; }

    const PictureDataList& list() const { return *list_; }
    // The text shown instead of an empty list; empty while the list is shown.
    QString shownMessage() const;

    // The menu that a right click opens, with the display options checked as they are now.
    QMenu* createMenu(QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Puts the list as text on the clipboard and says so.
    void copyAsText();

    SettingsStore& settings_;
    PromptService& prompts_;
    RemoveData removeData_;
    DataFileAction saveData_;
    DataFileAction loadData_;
    EntryChosen entryChosen_;
    bool offersTranslation_;
    PictureDataOptions options_;
    QString path_;
    // What the list shows, for the copy.
    QList<PictureDataSection> sections_;
    QStackedLayout* layers_;
    PictureDataList* list_;
    QLabel* message_;
};

} // namespace glimmora
