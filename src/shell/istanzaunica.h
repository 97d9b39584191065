#pragma once

#include <QString>

#include <memory>

// Tells whether another copy of the program is running, by the platform's
// means: on Windows a named mutex of the user's session, which writes nothing;
// elsewhere a lock held on a file of the user's runtime folder. Neither is left
// stuck by a copy that crashed: the system frees the mutex and the lock with
// their process.
class IstanzaUnica {
public:
    // The name of the mutex or the path of the lock file; tests give their own.
    explicit IstanzaUnica(const QString& nome = NomePredefinito());
    ~IstanzaUnica();
    // True when this copy is the only one; the claim is held until destruction.
    bool acquisisci();

    static QString NomePredefinito();

private:
    struct Blocco;
    std::unique_ptr<Blocco> blocco_;
};
