/*
 * Builds the page listing the registered picture formats under a heading, with the multimedia
 * check box and its help above the list. Each row holds the four texts of formatRowTexts, and a
 * row's menu command or activating the row passes its extension to the page's FormatSettings,
 * which opens that format's dialog over the window. The check box is read from the store when it
 * is built and again on each activate. A user change is stored only when it differs from the
 * store, and is followed by a restart notice.
 */
#include "FormatsPage.h"

#include "PageHeading.h"

#include "core/StringTable.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace glimmora {
namespace {

// Read and written with the same default, so an unset key shows as checked.
const QString multimediaKey = QStringLiteral("UseAVI");
constexpr bool multimediaByDefault = true;

// "Display multimedia content"
constexpr int multimediaLabel = 33662;
constexpr int multimediaHelp = 40521;
// "You need to restart Glimmora\nto apply this setting change."
constexpr int restartNeededText = 33663;
constexpr int titleText = 33386;
constexpr int introductionText = 33443;
constexpr int formatSettingsCommandText = 348;
// One title per column: createFormatList builds the header from these, so their count sets the
// list's column count.
constexpr int columnTitles[] = {33383, 33412, 33413, 33384};

// Both abilities are tested first, so an entry that reads and writes gets the combined text; an
// entry that can do neither gets an empty cell.
QString readWriteText(const FormatEntry& entry)
{
    if (entry.readable() && entry.writable())
        return text(33409);
    if (entry.readable())
        return text(33410);
    if (entry.writable())
        return text(33411);
    return {};
}

QLabel* wrappedLabel(const QString& shown)
{
    auto* label = new QLabel(shown);
    label->setWordWrap(true);
    return label;
}

} // namespace

QStringList formatRowTexts(const FormatEntry& entry)
{
    // The second column tells plug-in formats from built-in ones by entry.external.
    return {entry.extension, text(entry.external ? 33407 : 33408), readWriteText(entry), entry.description};
}

FormatsPage::FormatsPage(const FormatRegistry& formats, SettingsStore& settings, PromptService& prompts,
                         std::function<void()> refreshViews, QWidget* parent)
    : ContentScreen(parent), settings_(settings), prompts_(prompts),
      formatSettings_(formats, settings, prompts, std::move(refreshViews)), multimediaBox_(createMultimediaBox()),
      formatList_(createFormatList(formats))
{
    QLabel* help = wrappedLabel(text(multimediaHelp));
    // Under the check box's text, not its box.
    help->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth)
                    + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));

    auto* layout = new QVBoxLayout(this);
    addPageHeading(*layout, titleText, introductionText);
    layout->addWidget(multimediaBox_);
    layout->addWidget(help);
    // An extra gap of the layout's own spacing sets the list apart from the help text.
    layout->addSpacing(layout->spacing());
    // Stretch 1 gives the list all the height that is left.
    layout->addWidget(formatList_, 1);
}

QCheckBox* FormatsPage::createMultimediaBox()
{
    auto* box = new QCheckBox(text(multimediaLabel));
    box->setChecked(settings_.getBool(multimediaKey, multimediaByDefault));
    connect(box, &QCheckBox::toggled, this, [this](bool shown) { storeMultimediaChoice(shown); });
    return box;
}

QTreeWidget* FormatsPage::createFormatList(const FormatRegistry& formats)
{
    auto* list = new QTreeWidget;
    QStringList titles;
    for (const int title : columnTitles)
        titles.append(text(title));
    list->setHeaderLabels(titles);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);

    // The built-in formats first, then those of the plug-ins.
    for (const bool external : {false, true}) {
        // Two passes over the same entries keep the registry's order within each kind.
        for (const FormatEntry& entry : formats.entries()) {
            if (entry.external == external)
                list->addTopLevelItem(new QTreeWidgetItem(formatRowTexts(entry)));
        }
    }
    // Widths are fitted after every row is in, so each column fits its longest text.
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);

    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &FormatsPage::showRowMenu);
    // itemActivated passes the row's item, so openFormatSettings does not test it for null.
    connect(list, &QTreeWidget::itemActivated, this, &FormatsPage::openFormatSettings);
    return list;
}

void FormatsPage::activate(quint64 /*value*/)
{
    // The setting may have been changed elsewhere; matching it stores nothing.
    multimediaBox_->setChecked(settings_.getBool(multimediaKey, multimediaByDefault));
}

// Returns early when the store already holds the value, so the toggled signal fired by activate's
// setChecked neither stores nor shows the notice.
void FormatsPage::storeMultimediaChoice(bool shown)
{
    if (settings_.getBool(multimediaKey, multimediaByDefault) == shown)
        return;
    settings_.setBool(multimediaKey, shown, multimediaByDefault);
    prompts_.inform(text(restartNeededText));
}

void FormatsPage::showRowMenu(const QPoint& position)
{
    // Positions of item views are in their viewport.
    const QTreeWidgetItem* item = formatList_->itemAt(position);
    if (!item)
        return;
    QMenu menu(this);
    const QAction* formatSettings = menu.addAction(text(formatSettingsCommandText));
    // exec blocks until the menu closes and returns the chosen action, or null when it is
    // dismissed; only the one command opens the settings.
    if (menu.exec(formatList_->viewport()->mapToGlobal(position)) == formatSettings)
        openFormatSettings(item);
}

void FormatsPage::openFormatSettings(const QTreeWidgetItem* item)
{
    // Column 0 holds the extension; run ignores the request while another dialog of it is open.
    formatSettings_.run(item->text(0), window());
}

} // namespace glimmora
