#include "TaskPane.h"

#include "TaskListPane.h"
#include "app/window/PlaceholderScreen.h"

#include "core/StringTable.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace glimmora {
namespace {

// The section titles, in the order of `StartSections`.
constexpr int sectionTitles[TaskPane::sectionCount] = {33161, 33162, 33607, 33163, 33290};
constexpr int tasksSection = 3;

QLabel* sectionToCome()
{
    QLabel* label = notAvailableYetLabel(Qt::AlignLeft);
    label->setContentsMargins(18, 2, 4, 6);
    return label;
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

TaskPane::TaskPane(TaskList& tasks, const QStringList& startSections, QWidget* parent) : QScrollArea(parent)
{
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

    const QList<bool> open = openSectionsFrom(startSections, sectionCount);
    for (int section = 0; section < sectionCount; ++section) {
        QWidget* body = section == tasksSection ? static_cast<QWidget*>(new TaskListPane(tasks)) : sectionToCome();
        layout->addWidget(addSection(text(sectionTitles[section]), body, open[section]));
    }
    layout->addStretch(1);
    setWidget(content);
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
    connect(header, &QToolButton::toggled, body, [header, body](bool isOpen) {
        header->setArrowType(isOpen ? Qt::DownArrow : Qt::RightArrow);
        body->setVisible(isOpen);
    });
    layout->addWidget(header);
    layout->addWidget(body);

    header->setChecked(open);
    header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    body->setVisible(open);
    headers_.append(header);
    return section;
}

bool TaskPane::isSectionOpen(int section) const { return headers_[section]->isChecked(); }

void TaskPane::setSectionOpen(int section, bool open) { headers_[section]->setChecked(open); }

QStringList TaskPane::startSections() const
{
    QList<bool> open;
    for (const QToolButton* header : headers_)
        open.append(header->isChecked());
    return startSectionsOf(open);
}

} // namespace glimmora
