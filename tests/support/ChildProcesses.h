#pragma once

#include <QList>

// The processes whose parent is this one, from /proc: each with its state letter ('Z' for one
// that has ended and was never reaped).
struct ChildProcess {
    qint64 pid = 0;
    char state = 0;
};
QList<ChildProcess> childProcesses();

// How many children have ended without being reaped.
int zombieChildren();
