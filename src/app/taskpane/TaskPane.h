#pragma once

#include <QList>
#include <QScrollArea>
#include <QStringList>

class QToolButton;

namespace glimmora {

class TaskList;

// Which of the task pane's sections are open, from the setting `StartSections` ("0" closed, any
// other or missing item open) and back.
QList<bool> openSectionsFrom(const QStringList& items, int sectionCount);
QStringList startSectionsOf(const QList<bool>& open);

// The lower part of the selection view while no task panel is shown: "I want to:" over five
// sections that open and close, one of them the list of running tasks.
class TaskPane : public QScrollArea {
public:
    static constexpr int sectionCount = 5;

    TaskPane(TaskList& tasks, const QStringList& startSections, QWidget* parent = nullptr);

    bool isSectionOpen(int section) const;
    void setSectionOpen(int section, bool open);
    QStringList startSections() const;

private:
    QWidget* addSection(const QString& title, QWidget* body, bool open);

    QList<QToolButton*> headers_;
};

} // namespace glimmora
