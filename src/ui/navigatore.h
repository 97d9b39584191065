#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class Schermata;
class Finestra;

// Shows one screen at a time inside one borderless, maximised window, and
// unloads the screen it replaces. Keeping one window makes a change instant,
// with no flash of the desktop between two screens.
class Navigatore {
public:
    // Builds a screen by its name; nullptr for a name it does not know.
    using Fabbrica = std::function<Schermata*(const QString& nome)>;

    explicit Navigatore(std::function<void()> alTermine = {});
    ~Navigatore();
    Navigatore(const Navigatore&) = delete;
    Navigatore& operator=(const Navigatore&) = delete;

    void impostaFabbrica(Fabbrica fabbrica) { fabbrica_ = std::move(fabbrica); }

    // Shows the named screen and unloads the one on view. False when there is no
    // such screen, or while another change is under way: the screen on view stays.
    bool vaiA(const QString& nome);
    // Closes every screen and ends the program.
    void termina();

    Schermata* corrente() const;
    QWidget* finestra() const;

private:
    Fabbrica fabbrica_;
    std::function<void()> alTermine_;
    QPointer<Finestra> finestra_;
    bool inCambio_ = false;
};
