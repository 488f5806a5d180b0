#include "Launch.h"

#include <QString>
#include <QStringList>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return glimmora::launch(arguments);
}
