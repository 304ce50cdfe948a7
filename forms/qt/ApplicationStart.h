#pragma once

#include <QApplication>

#include <memory>
#include <string>

namespace forms::qt {

// Creates Qt's application for a program of that name, on the platform given (empty: the one
// the user named in QT_QPA_PLATFORM). Where Qt cannot start that platform, it would abort with a
// core dump after several lines of its own: here the program says so in one line on standard
// error instead, and ends with status 1. What Qt and its plugins say while starting is kept and
// passed on once the application stands.
std::unique_ptr<QApplication> startApplication(char* programName, const std::string& platform);

} // namespace forms::qt
