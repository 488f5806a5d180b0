/*
 * Builds the task pane once in its constructor: a heading, then five sections, each a checkable
 * header over a body. The headers and bodies are kept in headers_ and bodies_ in Section order, so
 * a section number indexes both. Command links come from fixed number lists through the
 * TaskPaneCommands callbacks, and updateLinks shows only the ones built, while setFunctionLinks
 * replaces the function links wholesale. Open sections convert to and from the StartSections
 * strings.
 */
#include "TaskPane.h"

#include "PictureDetails.h"
#include "TaskLink.h"
#include "TaskListPane.h"
#include "app/commands/CommandIcons.h"
#include "app/commands/CommandTable.h"

#include "core/StringTable.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace glimmora {
namespace {

// The section titles, in the order of `StartSections`.
constexpr int sectionTitles[TaskPane::sectionCount] = {33161, 33162, 33607, 33163, 33290};

// The links of the two task sections, from the top: what every user does with the chosen
// pictures, then the tools, most of which ask for advanced user mode.
const QList<int>& pictureTasks()
{
    using namespace Command;
    // Built once on first call; the order here is the order of the links.
    static const QList<int> numbers{Comment, Rename, Resize, Mail, PrintOnStandardPrinter, Wallpaper, HtmlPage,
                                    RotateLeft, RotateRight, Mirror, AutoRotate, Greyscale, Enhance, Delete,
                                    Properties};
    return numbers;
}

const QList<int>& advancedTasks()
{
    using namespace Command;
    static const QList<int> numbers{ConvertFormat, MakeCopy, SetOrientation, RemovePictureData, RestoreOriginal,
                                    PictureIndex, ChoosePrinterAndPrint, RedEyes, SplitPanorama, AnaglyphPictures,
                                    SimilarPictures, DuplicateNames, PictureCheck, Transfer, Scan, ExecuteAction};
    return numbers;
}

// A section's links line up under its title.
QVBoxLayout* linkColumn(QWidget* body)
{
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(18, 2, 4, 6);
    column->setSpacing(0);
    return column;
}

} // namespace

QList<bool> openSectionsFrom(const QStringList& items, int sectionCount)
{
    QList<bool> open;
    for (int section = 0; section < sectionCount; ++section)
        open.append(section >= items.size() || items[section] != QLatin1String("0"));
    return open;
}

QStringList startSectionsOf(const QList<bool>& open)
{
    QStringList items;
    for (bool isOpen : open)
        items.append(isOpen ? QStringLiteral("1") : QStringLiteral("0"));
    return items;
}

TaskPane::TaskPane(TaskList& tasks, const QStringList& startSections, TaskPaneCommands commands, QWidget* parent)
    : QScrollArea(parent), commands_(std::move(commands))
{
    // The content is resized to the viewport, and no horizontal scroll bar is offered, so the
    // links' text wraps to the pane's width.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The pane's flat, narrow scroll bar.
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 12px; }"));

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto* heading = new QLabel(text(33033));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    auto* functions = new QWidget;
    functionLinks_ = linkColumn(functions);
    details_ = new PictureDetails;
    // This order must match Section and sectionTitles, since addSection appends to headers_ and
    // bodies_ in call order.
    QWidget* const bodies[sectionCount] = {commandLinks(pictureTasks()), commandLinks(advancedTasks()), functions,
                                           new TaskListPane(tasks), details_};
    const QList<bool> open = openSectionsFrom(startSections, sectionCount);
    for (int section = 0; section < sectionCount; ++section)
        layout->addWidget(addSection(text(sectionTitles[section]), bodies[section], open[section]));
    layout->addStretch(1);
    setWidget(content);
    // Run once all links exist, so links of commands not built start hidden.
    updateLinks();
}

QWidget* TaskPane::commandLinks(const QList<int>& numbers)
{
    auto* body = new QWidget;
    QVBoxLayout* column = linkColumn(body);
    for (const int number : numbers) {
        const CommandInfo* command = findCommand(number);
        QAction* action = commands_.action(number);
        const QString linkText = command ? commandTexts(command->textNumber).tip : QString();
        // A command with no action or no tip text gets no link, and its number is not recorded.
        if (!action || linkText.isEmpty())
            continue;
        auto* link = new TaskLink(action, linkText, hasCommandGlyph(number) ? commandIcon(number) : QIcon());
        column->addWidget(link);
        // The number is kept so updateLinks can ask whether the command is built.
        commandLinks_.append({number, link});
    }
    return body;
}

QWidget* TaskPane::addSection(const QString& title, QWidget* body, bool open)
{
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QToolButton;
    header->setText(title);
    header->setCheckable(true);
    header->setAutoRaise(true);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont headerFont = header->font();
    headerFont.setBold(true);
    header->setFont(headerFont);
    // The lambda's context is the body, so the connection ends when the body is deleted.
    connect(header, &QToolButton::toggled, body, [header, body](bool isOpen) {
        header->setArrowType(isOpen ? Qt::DownArrow : Qt::RightArrow);
        body->setVisible(isOpen);
    });
    layout->addWidget(header);
    layout->addWidget(body);

    // setChecked(false) on a fresh, unchecked button emits no toggled, so the arrow and visibility
    // are set here directly for both states.
    header->setChecked(open);
    header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    body->setVisible(open);
    headers_.append(header);
    bodies_.append(body);
    return section;
}

bool TaskPane::isSectionOpen(int section) const { return headers_[section]->isChecked(); }

// Goes through the header, so its toggled handler updates the arrow and the body; section must lie
// in 0 to sectionCount - 1.
void TaskPane::setSectionOpen(int section, bool open) { headers_[section]->setChecked(open); }

QStringList TaskPane::startSections() const
{
    QList<bool> open;
    for (const QToolButton* header : headers_)
        open.append(header->isChecked());
    return startSectionsOf(open);
}

void TaskPane::updateLinks()
{
    // Only command links are affected; function-plug-in links stay as set.
    for (const auto& [number, link] : commandLinks_)
        link->setVisible(commands_.built(number));
}

void TaskPane::setFunctionLinks(const QList<QAction*>& functions)
{
    // The old links and their layout items are deleted before the new ones are added.
    while (QLayoutItem* item = functionLinks_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (QAction* function : functions) {
        // The action's text doubles an "&" for the menus.
        auto* link = new TaskLink(function, QString(function->text()).replace(QStringLiteral("&&"), QStringLiteral("&")), QIcon());
        link->setToolTip(function->toolTip());
        functionLinks_->addWidget(link);
    }
}

void TaskPane::showDetails(const QString& information) { details_->showInformation(information); }

QList<TaskLink*> TaskPane::links(int section) const
{
    // Only direct children of the body are searched; the links are its direct children because
    // they were added to its own layout.
    return bodies_[section]->findChildren<TaskLink*>(Qt::FindDirectChildrenOnly);
}

} // namespace glimmora
