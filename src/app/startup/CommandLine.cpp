/*
 * Splits the program's arguments into options and plain values and checks them. An argument is an
 * option when it starts with a dash and has more after it. optionValueCount says how many
 * following arguments belong to an option. That lets commandLineProblem skip over them and report
 * the first unknown option or the first option that lacks its value.
 */
#include "CommandLine.h"

#include "core/MessageFormat.h"
#include "core/NumberText.h"
#include "core/ProgramInfo.h"
#include "core/StringTable.h"

#include <algorithm>
#include <initializer_list>

namespace glimmora {

namespace {

bool isAnyOf(const CommandLineArgument& argument, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&argument](const char* name) { return argument.is(QLatin1String(name)); });
}

bool takesOneValue(const CommandLineArgument& option) { return isAnyOf(option, {"p", "l", "v", "d", "e", "b", "x"}); }

bool isHelpOption(const CommandLineArgument& option) { return isAnyOf(option, {"?", "h", "help", "-help"}); }

bool isVersionOption(const CommandLineArgument& option) { return isAnyOf(option, {"version", "-version"}); }

// The colour option reads its colour number, then up to three components, and stops after a
// negative one; a colour number that names no colour is its only value.
int colourValueCount(const QList<CommandLineArgument>& arguments, qsizetype index)
{
    if (index + 1 >= arguments.size())
        return 0;
    const int which = leadingDecimal(arguments[index + 1].text);
    // A colour number outside 1 to 3 consumes only itself.
    if (which < 1 || which > 3)
        return 1;
    // With "-c 2 10 20 30 40" and no negative component, the count is 4: the colour number and
    // three components. That leaves 40 as an argument of its own.
    int used = 1;
    for (qsizetype position = index + 2; position < arguments.size() && used < 4; ++position) {
        ++used;
        // A negative component is counted before the loop stops, so it still belongs to the
        // option.
        if (leadingNumberAnyBase(arguments[position].text) < 0)
            break;
    }
    return used;
}

} // namespace

bool CommandLineArgument::is(const QString& optionName) const
{
    if (!isOption)
        return false;
    // The question mark is compared exactly; other names ignore case, so "-HELP" matches "help".
    if (optionName == QLatin1String("?"))
        return name == optionName;
    return name.compare(optionName, Qt::CaseInsensitive) == 0;
}

QList<CommandLineArgument> parseCommandLine(const QStringList& arguments)
{
    QList<CommandLineArgument> parsed;
    parsed.reserve(arguments.size());
    for (const QString& argument : arguments) {
        // A lone "-" is too short to be an option and stays a plain argument.
        const bool isOption = argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        parsed.append({argument, isOption ? argument.mid(1) : argument, isOption});
    }
    return parsed;
}

bool isHelpRequest(const QList<CommandLineArgument>& arguments)
{
    return !arguments.isEmpty() && isHelpOption(arguments.first());
}

bool isVersionRequest(const QList<CommandLineArgument>& arguments)
{
    return !arguments.isEmpty() && isVersionOption(arguments.first());
}

int optionValueCount(const QList<CommandLineArgument>& arguments, qsizetype index)
{
    const CommandLineArgument& option = arguments[index];
    if (option.is(QStringLiteral("c")))
        return colourValueCount(arguments, index);
    // Options that take no value consume nothing, and so does a valued option at the end.
    if (!takesOneValue(option) || index + 1 >= arguments.size())
        return 0;
    if (option.is(QStringLiteral("v"))) {
        // "-v 2" consumes the 2, while "-v 5" consumes nothing and 5 is checked as an argument.
        const int mode = leadingDecimal(arguments[index + 1].text);
        // Not a display mode: the value is looked at as an argument of its own.
        if (mode < 1 || mode > 3)
            return 0;
    }
    return 1;
}

QString commandLineProblem(const QList<CommandLineArgument>& arguments)
{
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const CommandLineArgument& argument = arguments[index];
        if (!argument.isOption)
            continue;
        const bool known = takesOneValue(argument) || isAnyOf(argument, {"c", "i", "a"}) || isHelpOption(argument)
            || isVersionOption(argument);
        if (!known)
            return QStringLiteral("unknown option %1").arg(argument.text);
        // This check runs before the skip, so an option that is the last argument is reported
        // instead of skipped past the end.
        if ((takesOneValue(argument) || argument.is(QStringLiteral("c"))) && index + 1 >= arguments.size())
            return QStringLiteral("the option %1 needs a value").arg(argument.text);
        // After "-p", a value such as "-x" is skipped rather than taken for an option.
        index += optionValueCount(arguments, index);
    }
    return {};
}

QString helpText()
{
    return formatMessage(text(33421), {versionText()}) + QLatin1Char('\n');
}

} // namespace glimmora
