#pragma once

#include <QList>
#include <QScrollArea>
#include <QStringList>

#include <functional>
#include <utility>

class QAction;
class QToolButton;
class QVBoxLayout;

namespace glimmora {

class PictureDetails;
class TaskLink;
class TaskList;

// Which of the task pane's sections are open, from the setting `StartSections` ("0" closed, any
// other or missing item open) and back.
QList<bool> openSectionsFrom(const QStringList& items, int sectionCount);
QStringList startSectionsOf(const QList<bool>& open);

// How the task pane reaches the window's commands.
struct TaskPaneCommands {
    // The action of a command; null for a number that is no command of the window.
    std::function<QAction*(int number)> action;
    // Whether the window carries the command out: a command not built yet gets no link.
    std::function<bool(int number)> built;
};

// The lower part of the selection view while no task panel is shown: "I want to:" over five
// sections that open and close: links to the picture tasks and to the advanced tasks, links to
// the functions of the function plug-ins, the list of running tasks, and the details of the
// current picture. A link runs its command as its menu item does and is enabled by the same rule.
class TaskPane : public QScrollArea {
public:
    // The sections, from the top.
    enum Section { PictureTasks, AdvancedTasks, FunctionPlugins, TasksToBeDone, Details, sectionCount };

    TaskPane(TaskList& tasks, const QStringList& startSections, TaskPaneCommands commands, QWidget* parent = nullptr);

    bool isSectionOpen(int section) const;
    void setSectionOpen(int section, bool open);
    QStringList startSections() const;

    // Shows the links of the commands the window carries out, and only those.
    void updateLinks();
    // The links of the function plug-ins, one per action, in this order.
    void setFunctionLinks(const QList<QAction*>& functions);
    // The information text of the current picture; empty when there is none.
    void showDetails(const QString& information);

    // The links of a section, from the top; hidden ones too.
    QList<TaskLink*> links(int section) const;
    const PictureDetails& details() const { return *details_; }

private:
    QWidget* addSection(const QString& title, QWidget* body, bool open);
    QWidget* commandLinks(const QList<int>& numbers);

    TaskPaneCommands commands_;
    QList<QToolButton*> headers_;
    QList<QWidget*> bodies_;
    QList<std::pair<int, TaskLink*>> commandLinks_;
    QVBoxLayout* functionLinks_ = nullptr;
    PictureDetails* details_ = nullptr;
};

} // namespace glimmora
