#pragma once

#include <QString>

inline const QString TitoloProgramma = QStringLiteral("Virgolandia");

// The line break of every message: carriage return and line feed.
inline const QString ACapo = QStringLiteral("\r\n");

enum class Icona { Nessuna, Informazione, Domanda, Errore };

// Every modal message box goes through here, so that tests can record them.
class Messaggi {
public:
    virtual ~Messaggi() = default;
    // A box with an OK button.
    virtual void informa(const QString& testo, const QString& titolo, Icona icona) = 0;
    // A box with Yes and No; true for Yes.
    virtual bool chiedi(const QString& testo, const QString& titolo) = 0;

    void errore(const QString& testo, const QString& titolo) { informa(testo, titolo, Icona::Errore); }
};
