#include "AddressBox.h"

#include "core/SettingsStore.h"
#include "core/StringTable.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

namespace glimmora {
namespace {

constexpr int toolTipText = 40205;

void openOnDesktop(const QString& text) { QDesktopServices::openUrl(QUrl::fromUserInput(text)); }

// "~" and "~/..." stand for the home folder, as in a terminal.
QString withHome(const QString& text)
{
    if (text == u"~" || text.startsWith(u"~/"))
        return QDir::homePath() + text.mid(1);
    return text;
}

// The local path a text names: a "file:" address, or a text without an address scheme that
// has a "/" in it; "" for other texts (a web address, a bare name for the desktop to open).
QString localPathOf(const QString& text)
{
    const QUrl address(text);
    if (address.isLocalFile())
        return address.toLocalFile();
    if (!address.scheme().isEmpty() || !text.contains(u'/'))
        return {};
    return withHome(text);
}

} // namespace

AddressBox::AddressBox(SettingsStore& settings, QWidget* parent)
    : QComboBox(parent), settings_(settings), opener_(openOnDesktop)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setToolTip(text(toolTipText));
    history_.load(settings);
    showHistory();
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { confirm(currentText()); });
}

AddressBox::~AddressBox() { store(settings_); }

void AddressBox::showFolder(const QString& folder) { setEditText(folder); }

void AddressBox::store(SettingsStore& settings) const { history_.store(settings); }

void AddressBox::confirm(const QString& text)
{
    const QString entered = text.trimmed();
    if (AddressHistory::isClearCommand(entered)) {
        history_.clear();
        showHistory();
        return;
    }
    if (entered.isEmpty())
        return;
    if (history_.add(entered))
        showHistory();
    setEditText(entered);
    const QString path = localPathOf(entered);
    const QFileInfo place(path.isEmpty() ? withHome(entered) : path);
    if (place.isDir())
        emit folderRequested(QDir::cleanPath(place.absoluteFilePath()));
    else if (!path.isEmpty() && !place.exists())
        emit folderMissing(QDir::cleanPath(place.absoluteFilePath()));
    else
        opener_(entered);
}

void AddressBox::showHistory()
{
    clear();
    addItems(history_.entries());
    clearEditText();
}

} // namespace glimmora
