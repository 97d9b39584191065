#pragma once

#include <QLockFile>
#include <QString>

// Tells whether another copy of the program is running. A lock file is used, not
// a name on the session bus, because a copy that crashed leaves no stuck lock:
// the lock names its process and a dead process's lock is taken over.
class IstanzaUnica {
public:
    explicit IstanzaUnica(const QString& percorso = PercorsoPredefinito());
    // True when this copy is the only one; the lock is held until destruction.
    bool acquisisci();

    static QString PercorsoPredefinito();

private:
    QLockFile blocco_;
};
