#include "istanzaunica.h"

#include <windows.h>

struct IstanzaUnica::Blocco {
    std::wstring nome;
    HANDLE mutex = nullptr;
    bool nostro = false;
    ~Blocco()
    {
        if (mutex)
            CloseHandle(mutex);
    }
};

IstanzaUnica::IstanzaUnica(const QString& nome)
    : blocco_(std::make_unique<Blocco>())
{
    // A mutex name may hold no backslash but the namespace's own.
    QString proprio = nome;
    proprio.replace(QLatin1Char('\\'), QLatin1Char('/'));
    blocco_->nome = (QStringLiteral("Local\\") + proprio).toStdWString();
}

IstanzaUnica::~IstanzaUnica() = default;

bool IstanzaUnica::acquisisci()
{
    if (blocco_->nostro)
        return true;
    if (!blocco_->mutex) {
        blocco_->mutex = CreateMutexW(nullptr, FALSE, blocco_->nome.c_str());
        // Another copy made it first: this one keeps a handle to nothing of its own.
        const bool altrui = GetLastError() == ERROR_ALREADY_EXISTS;
        if (!blocco_->mutex)
            return false;
        if (altrui) {
            CloseHandle(blocco_->mutex);
            blocco_->mutex = nullptr;
            return false;
        }
        blocco_->nostro = true;
    }
    return blocco_->nostro;
}

QString IstanzaUnica::NomePredefinito()
{
    // "Local\" is the user's session: one copy a user, as on a shared classroom PC.
    return QStringLiteral("Virgolandia-copia-unica");
}
