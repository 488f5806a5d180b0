#include "CopyNames.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace glimmora {
namespace {

constexpr int copyOfText = 33307;          // "Copy of "
constexpr int numberedCopyOfText = 33308;  // "Copy (%1!d!) of "

// Where a name stands in the series of copies: the name it is a copy of, and the number the
// next copy takes (none for a name that is no copy: its first copy is "Copy of …").
struct CopySeries {
    QString rest;
    std::optional<int> counter;
};

QRegularExpression numberedCopyPattern()
{
    const QStringList around = text(numberedCopyOfText).split(QStringLiteral("%1!d!"));
    return QRegularExpression(QStringLiteral("^%1(\\d+)%2(.*)$")
                                  .arg(QRegularExpression::escape(around.value(0)),
                                       QRegularExpression::escape(around.value(1))),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

CopySeries seriesOf(const QString& name)
{
    const QRegularExpressionMatch numbered = numberedCopyPattern().match(name);
    if (numbered.hasMatch())
        return {numbered.captured(2), numbered.captured(1).toInt() + 1};
    const QString copyOf = text(copyOfText);
    if (name.startsWith(copyOf, Qt::CaseInsensitive))
        return {name.mid(copyOf.size()), 2};
    return {name, std::nullopt};
}

QString copyName(const CopySeries& series)
{
    if (!series.counter)
        return text(copyOfText) + series.rest;
    return formatMessage(text(numberedCopyOfText), {*series.counter}) + series.rest;
}

QString copyFolder(const QString& picture, const QString& workingFolder)
{
    if (!workingFolder.isEmpty() && QFileInfo(workingFolder).isDir())
        return QDir(workingFolder).absolutePath();
    return QFileInfo(picture).absolutePath();
}

// A copy of a write-protected picture would be write protected as well, and the copy is made
// to be changed.
bool makeWritable(const QString& path)
{
    const QFile::Permissions permissions = QFile::permissions(path);
    return permissions.testFlag(QFile::WriteOwner) || QFile::setPermissions(path, permissions | QFile::WriteOwner);
}

} // namespace

QString makeCopyPath(const QString& picture, const QString& workingFolder, bool create)
{
    const QDir folder(copyFolder(picture, workingFolder));
    CopySeries series = seriesOf(QFileInfo(picture).fileName());
    QString candidate = folder.filePath(copyName(series));
    while (QFileInfo::exists(candidate)) {
        series.counter = series.counter ? *series.counter + 1 : 2;
        candidate = folder.filePath(copyName(series));
    }
    if (!create)
        return candidate;
    if (!QFile::copy(picture, candidate))
        return {};
    if (!makeWritable(candidate)) {
        QFile::remove(candidate);
        return {};
    }
    return candidate;
}

} // namespace glimmora
