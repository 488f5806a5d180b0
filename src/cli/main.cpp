/*
 * Runs the byte commands itself, with stdout and stderr as the streams, and exits with their
 * status when runByteCommand claims the arguments. Any other arguments go to a module loaded from
 * the executable's own folder, whose entry gets argc and argv unchanged.
 */
#include "ByteCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

#include <dlfcn.h>

namespace {

// Every command but the byte commands lives in a module beside the program, so that those
// start without loading the libraries of windows, pictures and plug-ins.
constexpr char toolModule[] = "glimmora-cli-commands.so";
constexpr char toolEntry[] = "glimmoraCliMain";

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    // Starts at 1, so the program's own name is not passed on as an argument.
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

int runWholeTool(int argc, char* argv[])
{
    // The canonical path of /proc/self/exe resolves links, so the module is found beside the real
    // executable even when it was started through a link.
    const QString module = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + u'/' + QLatin1String(toolModule);
    // RTLD_NOW resolves every symbol at load, so a module with missing symbols fails here rather
    // than in the middle of a command.
    void* library = dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int* argc, char* argv[]);
    const auto entry = library ? reinterpret_cast<Entry>(dlsym(library, toolEntry)) : nullptr;
    // A null entry covers both a failed dlopen and a missing symbol; dlerror reports whichever of
    // the two happened last.
    if (entry == nullptr) {
        std::fprintf(stderr, "glimmora-cli: %s\n", dlerror());
        return 1;
    }
    return entry(&argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        glimmora::cli::CliStreams streams{out, err};
        if (const std::optional<int> status = glimmora::cli::runByteCommand(argumentsOf(argc, argv), streams))
            return *status;
    }
    return runWholeTool(argc, argv);
}
