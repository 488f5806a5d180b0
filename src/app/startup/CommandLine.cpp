#include "CommandLine.h"

#include "core/MessageFormat.h"
#include "core/ProgramInfo.h"
#include "core/StringTable.h"

namespace glimmora {

bool CommandLineArgument::is(const QString& optionName) const
{
    if (!isOption)
        return false;
    if (optionName == QLatin1String("?"))
        return name == optionName;
    return name.compare(optionName, Qt::CaseInsensitive) == 0;
}

QList<CommandLineArgument> parseCommandLine(const QStringList& arguments)
{
    QList<CommandLineArgument> parsed;
    parsed.reserve(arguments.size());
    for (const QString& argument : arguments) {
        const bool isOption = argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        parsed.append({argument, isOption ? argument.mid(1) : argument, isOption});
    }
    return parsed;
}

bool isHelpRequest(const QList<CommandLineArgument>& arguments)
{
    if (arguments.isEmpty())
        return false;
    const CommandLineArgument& first = arguments.first();
    return first.is(QStringLiteral("?")) || first.is(QStringLiteral("h")) || first.is(QStringLiteral("help"))
        || first.is(QStringLiteral("-help"));
}

QString helpText()
{
    return formatMessage(text(33421), {versionText()}) + QLatin1Char('\n');
}

} // namespace glimmora
