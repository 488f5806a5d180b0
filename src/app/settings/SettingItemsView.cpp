#include "SettingItemsView.h"

#include "views/SettingColour.h"

#include "core/PromptService.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace glimmora {

// One option: its item, the value its editor shows, and how to show another one.
struct SettingItemsView::Row {
    SettingItem item;
    SettingValue shown;
    std::function<void(const SettingValue&)> show;
};

namespace {

constexpr int browseText = 32891;
// The help box has room for this many lines of help.
constexpr int helpLines = 5;
constexpr int maskColumns = 2;
constexpr int spinBoxDigits = 8;
constexpr int groupIndent = 16;
const QSize swatchSize(40, 16);

// What an editor needs from the view: the value it shows, and where a value the user chose goes.
struct EditorLinks {
    std::function<SettingValue()> shown;
    std::function<void(const SettingValue&)> chosen;
    QWidget* dialogParent;
};

enum class Placement {
    AcrossLabel,  // the editor carries the label itself (a check box)
    Compact,      // beside the label at its natural width
    Wide,         // beside the label, as wide as the column
};

struct ItemEditor {
    QWidget* field;
    std::function<void(const SettingValue&)> show;
    Placement placement;
    // The label stands level with this widget: the field, or the first line of a taller one.
    QWidget* firstLine = nullptr;
};

// The wheel turned over a spin box or a drop-down list scrolls the page on, unless the user
// clicked into the editor first: scrolling through the page must not change the options it
// passes.
class WheelScrollsPageFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        // Ignored, the wheel goes on to the editor's parents and reaches the scroll area.
        event->ignore();
        return true;
    }
};

void letWheelScrollPage(QWidget* editor)
{
    editor->setFocusPolicy(Qt::StrongFocus);
    editor->installEventFilter(new WheelScrollsPageFilter(editor));
}

QWidget* rowOf(std::initializer_list<QWidget*> widgets, bool stretchAfter)
{
    auto* field = new QWidget;
    auto* layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    if (stretchAfter)
        layout->addStretch(1);
    return field;
}

QStringList choiceParts(const QString& choices) { return choices.split(QLatin1Char('|'), Qt::SkipEmptyParts); }

ItemEditor checkBoxEditor(const SettingItem& item, const EditorLinks& links)
{
    auto* box = new QCheckBox(text(item.labelText));
    box->setObjectName(item.key);
    QObject::connect(box, &QCheckBox::toggled, box, [chosen = links.chosen](bool on) { chosen(on); });
    return {box,
            [box](const SettingValue& value) {
                const QSignalBlocker quiet(box);
                box->setChecked(std::get<bool>(value));
            },
            Placement::AcrossLabel};
}

ItemEditor spinBoxEditor(const SettingItem& item, const EditorLinks& links)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(item.key);
    spin->setRange(item.minimum, item.maximum);
    // One width for every number, whatever its range.
    spin->setMinimumWidth(spinBoxDigits * spin->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    // Typed digits are one value once the user is done, not one value per digit.
    spin->setKeyboardTracking(false);
    letWheelScrollPage(spin);
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [chosen = links.chosen](int value) { chosen(value); });
    QWidget* field = item.unitText != 0 ? rowOf({spin, new QLabel(text(item.unitText))}, true) : spin;
    return {field,
            [spin](const SettingValue& value) {
                const QSignalBlocker quiet(spin);
                spin->setValue(std::get<int>(value));
            },
            Placement::Compact};
}

ItemEditor comboBoxEditor(const SettingItem& item, const EditorLinks& links)
{
    auto* combo = new QComboBox;
    combo->setObjectName(item.key);
    combo->addItems(choiceParts(text(item.choiceTexts.value(0))));
    letWheelScrollPage(combo);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [chosen = links.chosen](int index) {
        if (index >= 0)
            chosen(index);
    });
    return {combo,
            [combo](const SettingValue& value) {
                const QSignalBlocker quiet(combo);
                combo->setCurrentIndex(std::get<int>(value));
            },
            Placement::Compact};
}

QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(swatchSize);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(QColor(Qt::darkGray));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// A colour as the colour settings hold it: red + 256 × green + 65536 × blue.
int colourSettingValue(const QColor& colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); }

ItemEditor colourEditor(const SettingItem& item, const EditorLinks& links)
{
    auto* button = new QToolButton;
    button->setObjectName(item.key);
    button->setIconSize(swatchSize);
    QObject::connect(button, &QToolButton::clicked, button, [links, title = text(item.labelText)] {
        const QColor current = colourFromBgr(quint32(std::get<int>(links.shown())));
        const QColor chosen = QColorDialog::getColor(current, links.dialogParent, title);
        if (chosen.isValid())
            links.chosen(colourSettingValue(chosen));
    });
    return {button,
            [button](const SettingValue& value) { button->setIcon(swatch(colourFromBgr(quint32(std::get<int>(value))))); },
            Placement::Compact};
}

ItemEditor maskEditor(const SettingItem& item, const EditorLinks& links)
{
    auto* field = new QWidget;
    field->setObjectName(item.key);
    auto* grid = new QGridLayout(field);
    grid->setContentsMargins(0, 0, 0, 0);
    QList<QCheckBox*> boxes;
    for (int bit = 0; bit < item.choiceTexts.size(); ++bit) {
        auto* box = new QCheckBox(text(item.choiceTexts[bit]));
        grid->addWidget(box, bit / maskColumns, bit % maskColumns);
        boxes.append(box);
        // Only this effect's bit changes; the others stay as they are.
        QObject::connect(box, &QCheckBox::toggled, box, [links, bit](bool on) {
            const int mask = std::get<int>(links.shown());
            links.chosen(on ? mask | (1 << bit) : mask & ~(1 << bit));
        });
    }
    return {field,
            [boxes](const SettingValue& value) {
                for (int bit = 0; bit < boxes.size(); ++bit) {
                    const QSignalBlocker quiet(boxes[bit]);
                    boxes[bit]->setChecked((std::get<int>(value) & (1 << bit)) != 0);
                }
            },
            Placement::Compact, boxes.value(0)};
}

// The program filter: programs on Linux have no extension, so the first filter (a Windows
// program pattern) lists the executable files and the last one all files. The descriptions are
// the filter string's own.
QString chooseProgram(QWidget* parent, const QString& title, const QString& current, const QString& filter)
{
    const QStringList parts = choiceParts(filter);
    QStringList names;
    for (qsizetype part = 0; part + 1 < parts.size(); part += 2)
        names.append(parts[part].section(QLatin1Char('('), 0, 0).trimmed() + QStringLiteral(" (*)"));

    QFileDialog dialog(parent, title, current.isEmpty() ? QString() : QFileInfo(current).absolutePath());
    // Only the program's own dialog lists files by their execute permission.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(names);
    const auto listFor = [&dialog, &names](const QString& name) {
        const QDir::Filters listed = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
        dialog.setFilter(names.indexOf(name) == 0 ? listed | QDir::Executable : listed);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, listFor);
    listFor(names.value(0));
    if (!current.isEmpty())
        dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString chooseFolder(QWidget* parent, const QString& prompt, const QString& current)
{
    return QFileDialog::getExistingDirectory(parent, prompt, current);
}

// A line of text; programs and folders have a "Browse..." button beside it.
ItemEditor lineEditor(const SettingItem& item, const EditorLinks& links)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(item.key);
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, chosen = links.chosen] { chosen(edit->text()); });
    const auto show = [edit](const SettingValue& value) {
        const QSignalBlocker quiet(edit);
        edit->setText(std::get<QString>(value));
    };
    if (item.kind == SettingKind::Text)
        return {edit, show, Placement::Wide};

    auto* browse = new QPushButton(text(browseText));
    QObject::connect(browse, &QPushButton::clicked, browse, [item, links] {
        const QString current = std::get<QString>(links.shown());
        const QString extra = text(item.choiceTexts.value(0));
        const QString chosen = item.kind == SettingKind::ProgramFile
            ? chooseProgram(links.dialogParent, text(item.labelText), current, extra)
            : chooseFolder(links.dialogParent, extra, current);
        if (!chosen.isEmpty())
            links.chosen(chosen);
    });
    auto* field = rowOf({edit, browse}, false);
    return {field, show, Placement::Wide};
}

ItemEditor editorFor(const SettingItem& item, const EditorLinks& links)
{
    switch (item.kind) {
    case SettingKind::Boolean:
        return checkBoxEditor(item, links);
    case SettingKind::Number:
        return spinBoxEditor(item, links);
    case SettingKind::Choice:
        return comboBoxEditor(item, links);
    case SettingKind::Colour:
        return colourEditor(item, links);
    case SettingKind::BitMask:
        return maskEditor(item, links);
    case SettingKind::Text:
    case SettingKind::ProgramFile:
    case SettingKind::Folder:
        break;
    }
    return lineEditor(item, links);
}

} // namespace

SettingItemsView::SettingItemsView(SettingsStore& settings, PromptService& prompts, QList<SettingItem> items,
                                   QWidget* parent)
    : QWidget(parent), settings_(settings), prompts_(prompts)
{
    for (SettingItem& item : items)
        rows_.push_back(std::make_unique<Row>(Row{std::move(item), {}, {}}));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(createItemList());
    layout->addWidget(scroll, 1);

    help_ = new QLabel;
    help_->setWordWrap(true);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help_->setFrameShape(QFrame::StyledPanel);
    help_->setMargin(6);
    help_->setMinimumHeight(helpLines * help_->fontMetrics().lineSpacing() + 2 * help_->margin() + 2);
    layout->addWidget(help_);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showHelpOf(now); });
    reload();
}

SettingItemsView::~SettingItemsView() = default;

QWidget* SettingItemsView::createItemList()
{
    auto* list = new QWidget;
    auto* grid = new QGridLayout(list);
    grid->setColumnMinimumWidth(0, groupIndent);
    // Wide editors share the room the labels leave with the empty column at the right.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    int gridRow = 0;
    int group = 0;
    for (const auto& row : rows_) {
        if (row->item.groupText != group) {
            group = row->item.groupText;
            addGroupTitle(*grid, gridRow, group);
        }
        addItem(*grid, gridRow, *row);
    }
    grid->setRowStretch(gridRow, 1);
    return list;
}

void SettingItemsView::addGroupTitle(QGridLayout& grid, int& gridRow, int title)
{
    auto* label = new QLabel(text(title));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // Space above every group but the first.
    label->setContentsMargins(0, gridRow == 0 ? 0 : 10, 0, 0);
    grid.addWidget(label, gridRow++, 0, 1, 4);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid.addWidget(line, gridRow++, 0, 1, 4);
}

void SettingItemsView::addItem(QGridLayout& grid, int& gridRow, Row& row)
{
    const EditorLinks links{[&row] { return row.shown; }, [this, &row](const SettingValue& value) { commit(row, value); },
                            this};
    ItemEditor editor = editorFor(row.item, links);
    row.show = std::move(editor.show);
    helpOf_.insert(editor.field, row.item.helpText);

    switch (editor.placement) {
    case Placement::AcrossLabel:
        grid.addWidget(editor.field, gridRow, 1, 1, 2);
        break;
    case Placement::Compact:
    case Placement::Wide: {
        auto* label = new QLabel(text(row.item.labelText));
        label->setBuddy(editor.field);
        // The label's text stands level with the editor's, also beside a taller editor (the
        // effects).
        const QWidget* firstLine = editor.firstLine ? editor.firstLine : editor.field;
        label->setMinimumHeight(firstLine->sizeHint().height());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid.addWidget(label, gridRow, 1, Qt::AlignLeft | Qt::AlignTop);
        const Qt::Alignment alignment = editor.placement == Placement::Compact ? Qt::AlignLeft : Qt::Alignment();
        grid.addWidget(editor.field, gridRow, 2, alignment | Qt::AlignTop);
        break;
    }
    }
    ++gridRow;
}

void SettingItemsView::reload()
{
    for (const auto& row : rows_)
        showValue(*row, readSetting(settings_, row->item));
}

void SettingItemsView::commit(Row& row, const SettingValue& value)
{
    if (value == row.shown)
        return;
    const int question = row.item.questionBeforeOff;
    if (question != 0 && value == SettingValue(false) && !prompts_.confirm(text(question), PromptAnswer::No)) {
        row.show(row.shown);
        return;
    }
    showValue(row, storeSetting(settings_, row.item, value));
    emit settingStored(row.item.key);
}

void SettingItemsView::showValue(Row& row, const SettingValue& value)
{
    row.shown = value;
    row.show(value);
}

void SettingItemsView::showHelpOf(const QWidget* focused)
{
    for (const QWidget* widget = focused; widget && widget != this; widget = widget->parentWidget()) {
        if (const auto help = helpOf_.constFind(widget); help != helpOf_.cend()) {
            help_->setText(*help != 0 ? text(*help) : QString());
            return;
        }
    }
}

QString SettingItemsView::shownHelp() const { return help_->text(); }

} // namespace glimmora
