#pragma once

#include <QApplication>

// The application object of each program: one process, one window thread.
class FormsApplication : public QApplication {
public:
    FormsApplication(int& argc, char** argv, const char* programName);
};
