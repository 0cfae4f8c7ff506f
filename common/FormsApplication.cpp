#include "FormsApplication.h"

#include <QFile>
#include <QIcon>

FormsApplication::FormsApplication(int& argc, char** argv, const char* programName)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(programName));
    setApplicationVersion(QStringLiteral(FORMS_VERSION));

    // Each program embeds its group of icons under the same names.
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        const QString file = QStringLiteral(":/icons/icon-%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    setWindowIcon(icon);
}
