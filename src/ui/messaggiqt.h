#pragma once

#include "messaggi.h"

// Modal message boxes with Italian buttons, over the screen on view.
class MessaggiQt final : public Messaggi {
public:
    void informa(const QString& testo, const QString& titolo, Icona icona) override;
    bool chiedi(const QString& testo, const QString& titolo) override;
};
