/*
 * Lets the user pick one command from a fixed list. Each row shows the command's tool-tip text and
 * keeps the command number under Qt::UserRole. ask runs the dialog modally and returns the chosen
 * number, or nothing when the dialog is cancelled.
 */
#include "AssignCommandDialog.h"

#include "CommandTable.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace glimmora {

const QList<int>& assignableCommands()
{
    using namespace Command;
    // Built once on the first call; this order is both the row order and the index order used to
    // find the current row.
    static const QList<int> commands = {Mail,      PrintOnStandardPrinter, ChoosePrinterAndPrint, RedEyes,
                                        Rename,    Comment,                Resize,                MakeCopy,
                                        Wallpaper, ConvertFormat,          Enhance,               SplitPanorama};
    return commands;
}

QString commandTipText(int commandNumber)
{
    const CommandInfo* command = findCommand(commandNumber);
    // A number that is not in the command table gives empty text.
    return command ? commandTexts(command->textNumber).tip : QString();
}

AssignCommandDialog::AssignCommandDialog(std::optional<int> current, QWidget* parent)
    : QDialog(parent)
    , list_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Assign a picture function"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const int command : assignableCommands()) {
        auto* item = new QListWidgetItem(commandTipText(command), list_);
        item->setData(Qt::UserRole, command);
    }
    // No current command, or one outside the list, gives -1, and then the first row is chosen; a
    // current Enhance gives row 10.
    const qsizetype currentRow = current ? assignableCommands().indexOf(*current) : -1;
    list_->setCurrentRow(currentRow < 0 ? 0 : int(currentRow));
    // Activating a row (double click or Enter) accepts the dialog at once.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    // Every text and every row in view, without scrolling.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * list_->frameWidth();
    // Width is the first column's hint plus both frames and 8 more; height is the first row's
    // height times the row count, so every row is taken to be as tall as the first.
    list_->setMinimumSize(list_->sizeHintForColumn(0) + frame + 8,
                          list_->sizeHintForRow(0) * list_->count() + frame);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

int AssignCommandDialog::chosenCommand() const
{
    // A current item always exists, because the constructor sets a current row.
    return list_->currentItem()->data(Qt::UserRole).toInt();
}

std::optional<int> AssignCommandDialog::ask(std::optional<int> current, QWidget* parent)
{
    AssignCommandDialog dialog(current, parent);
    // Anything but acceptance, including closing the window, gives nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenCommand();
}

} // namespace glimmora
