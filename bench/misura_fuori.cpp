// Times every screen change from outside, as the pupil sees it: on a running X
// server (Xvfb), bench_fuori is clicked through XTEST by the meter's changemeter,
// which watches the screen through X DAMAGE until it stops changing. Beside it, in
// the same run, the floor: the meter's flipper, a bare maximised Qt window that
// repaints the whole screen on every click. Plain C++, no Qt.
//
//   bench_misura_fuori --meter DIR [--rounds N] [--floor N] [--settle-ms N] [--only A,B]

#include "campi.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Drives two child programs by synthetic clicks and turns the meter's timings into a table of
// ratios against the floor. main runs strictly in sequence: flipper, program, flipper again, then
// the report, so the two never share the screen. Each step inside the program is a pair: Clicca
// returns when changemeter has finished, then Leggi consumes the one quiet line that the program
// prints for that press. The two must stay paired, because the places in Stato, which Giro looks
// up for the next click, come from the latest report. The first failed step sets guasto, which
// ends the clicking but still lets the table print.
struct Opzioni {
    std::string meter;
    int giri = 5;
    int pavimento = 15;
    int quiete = 400;
    std::set<std::string> solo; // empty: every screen
};

using Banco::Campi;
using Banco::Mediana;
using Banco::Numero;
using Banco::Testo;
using Banco::CartellaPropria;

// A child with its stdout on a pipe we read line by line (stderr left alone).
struct Figlio {
    pid_t pid = -1;
    int uscita = -1;
    std::string resto;

    // True means only that the pipe and the fork worked. A program that cannot be executed makes
    // the child exit with 127, which the reader meets later as end of output from riga.
    bool avvia(const std::string& programma)
    {
        int tubo[2];
        if (pipe(tubo) != 0)
            return false;
        pid = fork();
        if (pid == 0) {
            // Standard output becomes the pipe's write end; both original descriptors are then
            // surplus in the child.
            dup2(tubo[1], STDOUT_FILENO);
            close(tubo[0]);
            close(tubo[1]);
            execl(programma.c_str(), programma.c_str(), static_cast<char*>(nullptr));
            std::perror(programma.c_str());
            // _exit rather than exit: the child shares copies of the parent's stdio buffers and
            // must not flush them a second time.
            _exit(127);
        }
        // The parent must drop its own copy of the write end, or read would never see the end of
        // the output once the child is gone.
        close(tubo[1]);
        uscita = tubo[0];
        return pid > 0;
    }

    // The next line, or false after ms without one (or at the end of the output).
    bool riga(std::string& testo, int ms = 15000)
    {
        for (;;) {
            // Lines already buffered are served before polling: one read may bring several, and
            // poll would not wake for bytes that have left the pipe.
            const auto a = resto.find('\n');
            if (a != std::string::npos) {
                testo = resto.substr(0, a);
                resto.erase(0, a + 1);
                return true;
            }
            // The timeout restarts with each chunk received, so ms bounds the silence and not the
            // whole wait for a line.
            pollfd p { uscita, POLLIN, 0 };
            if (poll(&p, 1, ms) <= 0)
                return false;
            char blocco[4096];
            const ssize_t letti = read(uscita, blocco, sizeof blocco);
            // Zero is the end of the output. An unfinished last line stays in resto and is not
            // returned.
            if (letti <= 0)
                return false;
            resto.append(blocco, std::size_t(letti));
        }
    }

    void ferma()
    {
        // The guard matters: kill with pid -1 would signal every process this user may signal.
        // Resetting both members lets ferma be called again without effect.
        if (pid > 0) {
            kill(pid, SIGTERM);
            // Waiting reaps the child and makes sure it has exited before the next one is started
            // on the same screen.
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        if (uscita >= 0)
            close(uscita);
        uscita = -1;
    }
};

// One click through changemeter.
struct Misura {
    bool ok = false;
    // NAN until measured, so a click that could not be run does not pass for a change of 0 ms.
    double primo = NAN, ultimo = NAN;
    int batch = 0;
};

// Blocks until changemeter exits, which takes at least the quiet time after the last change. If
// the command cannot be started the result keeps ok false.
Misura Clicca(const Opzioni& o, int x, int y)
{
    const std::string comando = o.meter + "/changemeter --settle-ms " + std::to_string(o.quiete) + " "
        + std::to_string(x) + " " + std::to_string(y);
    Misura m;
    FILE* f = popen(comando.c_str(), "r");
    if (!f)
        return m;
    char riga[512];
    std::string testo;
    while (std::fgets(riga, sizeof riga, f))
        testo += riga;
    pclose(f);
    // The parser keeps a line's first word under the empty key, as Leggi uses it. The x takes that
    // slot, so the meter's own first field is read by name like the others.
    const Campi c = Banco::AnalizzaRiga("x " + testo);
    m.ok = Testo(c, "status") == "ok";
    m.primo = Numero(c, "first_ms");
    m.ultimo = Numero(c, "settled_ms");
    m.batch = int(Numero(c, "batches"));
    return m;
}

// What the program said after a click.
struct Stato {
    std::string schermo;
    bool box = false;
    bool crescita = false;
    int frame = 0, paint = 0;
    std::map<std::string, std::pair<int, int>> posti;
};

bool Leggi(Figlio& programma, Stato& stato)
{
    // Each report lists the controls on view afresh; a place kept from the previous screen would
    // send a click to a spot where the control no longer is.
    stato.posti.clear();
    std::string riga;
    while (programma.riga(riga)) {
        const Campi c = Banco::AnalizzaRiga(riga);
        if (Testo(c, "") == "place") {
            stato.posti[Testo(c, "1")] = { int(Numero(c, "2")), int(Numero(c, "3")) };
        } else if (Testo(c, "") == "quiet") {
            stato.schermo = Testo(c, "screen");
            stato.box = Testo(c, "box") == "1";
            stato.crescita = Testo(c, "growing") == "1";
            stato.frame = int(Numero(c, "frames"));
            stato.paint = int(Numero(c, "paints"));
            // The quiet line closes a report, so the place lines before it are complete by now.
            return true;
        }
    }
    return false;
}

struct Voce {
    std::string menu, controllo, schermo, ritorno;
};

// The samples of the changes that show one screen, in the order taken.
struct Serie {
    // misure and frame grow together: index i in both is the same change.
    std::vector<Misura> misure;
    std::vector<int> frame;
    bool crescita = false;
};

class Giro {
public:
    Giro(const Opzioni& o, Figlio& programma, Stato& stato)
        : o_(o)
        , programma_(programma)
        , stato_(stato)
    {
    }

    // Clicks a control of what is on view and checks that `atteso` (a screen, or
    // "box") is on view after it; the sample joins `serie` when given.
    bool clicca(const std::string& controllo, const std::string& atteso, Serie* serie)
    {
        // Checked before clicking, so a control that is hidden, disabled or absent from the last
        // report stops the run instead of timing a click on something else.
        const auto posto = stato_.posti.find(controllo);
        if (posto == stato_.posti.end()) {
            std::fprintf(stderr, "bench: no %s on %s\n", controllo.c_str(), stato_.schermo.c_str());
            return false;
        }
        const Misura m = Clicca(o_, posto->second.first, posto->second.second);
        if (!Leggi(programma_, stato_)) {
            std::fprintf(stderr, "bench: the program did not answer after %s\n", controllo.c_str());
            return false;
        }
        // With a box open the program still reports the screen beneath it, so a box is recognised
        // by its flag alone, and a screen counts as reached only when no box covers it.
        const bool arrivato = atteso == "box" ? stato_.box : !stato_.box && stato_.schermo == atteso;
        if (!arrivato || !m.ok) {
            std::fprintf(stderr, "bench: %s led to %s%s, not %s\n", controllo.c_str(), stato_.schermo.c_str(),
                stato_.box ? " (box)" : "", atteso.c_str());
            return false;
        }
        if (serie) {
            serie->misure.push_back(m);
            serie->frame.push_back(stato_.frame);
            // One growing picture marks the whole series, which changes the column the report uses
            // for all its samples.
            serie->crescita = serie->crescita || stato_.crescita;
        }
        return true;
    }

private:
    const Opzioni& o_;
    Figlio& programma_;
    Stato& stato_;
};

// The floor: clicks on the flipper, after two that warm it up.
std::vector<Misura> Pavimento(const Opzioni& o, int volte)
{
    std::vector<Misura> misure;
    Figlio flipper;
    if (!flipper.avvia(o.meter + "/flipper/flipper"))
        return misure;
    // The flipper's output is not read, so a fixed wait stands in for a sign that its window is
    // up.
    usleep(1500 * 1000);
    // Rounds -2 and -1 are clicked but not kept: with volte 15 there are 17 clicks and at most 15
    // samples.
    for (int i = -2; i < volte; ++i) {
        const Misura m = Clicca(o, 50, 300);
        if (i >= 0 && m.ok)
            misure.push_back(m);
    }
    flipper.ferma();
    usleep(300 * 1000);
    return misure;
}

void Uso()
{
    std::fprintf(stderr,
        "usage: bench_misura_fuori --meter DIR [--rounds N] [--floor N] [--settle-ms N] [--only A,B]\n"
        "  --meter DIR     the built meter tools (changemeter, flipper/flipper)\n"
        "  --rounds N      times every screen is opened (default 5; the first is its cold open)\n"
        "  --floor N       flipper clicks before and after the program (default 15 each)\n"
        "  --settle-ms N   quiet time that ends a change (default 400)\n"
        "  --only A,B,...  only these exercise screens (the menus are always timed)\n");
}

} // namespace

int main(int argc, char* argv[])
{
    Opzioni o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so a last argument without one ends in the usage text.
        if (i + 1 >= argc) {
            Uso();
            return 2;
        }
        const char* v = argv[++i];
        if (a == "--meter")
            o.meter = v;
        else if (a == "--rounds")
            o.giri = std::max(1, std::atoi(v));
        else if (a == "--floor")
            o.pavimento = std::max(1, std::atoi(v));
        else if (a == "--settle-ms")
            o.quiete = std::max(50, std::atoi(v));
        else if (a == "--only") {
            std::string elenco = v;
            // Without a further comma find gives npos, and min turns it into the length. For "A,B"
            // the pieces end at 1 and 3, then da becomes 4 and the loop stops. Empty pieces are
            // skipped.
            for (std::size_t da = 0; da <= elenco.size();) {
                const std::size_t a = std::min(elenco.find(',', da), elenco.size());
                if (a > da)
                    o.solo.insert(elenco.substr(da, a - da));
                da = a + 1;
            }
        }
        else {
            Uso();
            return 2;
        }
    }
    if (o.meter.empty()) {
        Uso();
        return 2;
    }

    std::fprintf(stderr, "bench: floor, %d flipper clicks...\n", o.pavimento);
    std::vector<Misura> pavimento = Pavimento(o, o.pavimento);

    Figlio programma;
    if (!programma.avvia(CartellaPropria() + "/bench_fuori")) {
        std::fprintf(stderr, "bench: bench_fuori did not start\n");
        return 1;
    }
    std::vector<Voce> voci;
    Stato stato;
    {
        std::string riga;
        while (programma.riga(riga)) {
            // Read here and not through Leggi, which would discard the entry lines that precede
            // the first quiet line.
            const Campi c = Banco::AnalizzaRiga(riga);
            if (Testo(c, "") == "entry" && (o.solo.empty() || o.solo.count(Testo(c, "3"))))
                voci.push_back({ Testo(c, "1"), Testo(c, "2"), Testo(c, "3"), Testo(c, "4") });
            else if (Testo(c, "") == "place")
                stato.posti[Testo(c, "1")] = { int(Numero(c, "2")), int(Numero(c, "3")) };
            else if (Testo(c, "") == "quiet") {
                stato.schermo = Testo(c, "screen");
                break;
            }
        }
    }
    // Also catches a timeout or an early exit, since schermo is then still empty.
    if (stato.schermo != "FormAvvio") {
        std::fprintf(stderr, "bench: the start screen did not show\n");
        programma.ferma();
        return 1;
    }

    std::map<std::string, Serie> serie;
    std::vector<std::string> ordine { "FormMenu", "FormMenuGrafici", "FormMenuNumeri" };
    for (const Voce& v : voci)
        ordine.push_back(v.schermo);
    Serie ritorni, scatole;
    Giro giro(o, programma, stato);
    bool guasto = !giro.clicca("BottoneAvvio", "FormMenu", &serie["FormMenu"]);
    const std::pair<const char*, const char*> menu[] = { { "FormMenuGrafici", "Command2" },
        { "FormMenuNumeri", "Command3" } };
    for (int g = 0; g < o.giri && !guasto; ++g) {
        std::fprintf(stderr, "bench: round %d of %d...\n", g + 1, o.giri);
        for (const auto& [nomeMenu, bottone] : menu) {
            for (const Voce& v : voci) {
                // A menu for which --only left no entries is never opened.
                if (guasto || v.menu != nomeMenu)
                    continue;
                // Skipped when the previous exercise returned to this same menu; otherwise the
                // menu is opened again from the main one.
                if (stato.schermo != nomeMenu)
                    guasto = !giro.clicca(bottone, nomeMenu, &serie[nomeMenu]);
                // The chain stops at its first failure: open the exercise, ask to leave, confirm
                // by the button's caption, land on the screen the catalogue names.
                guasto = guasto || !giro.clicca(v.controllo, v.schermo, &serie[v.schermo])
                    || !giro.clicca("mnuEsci", "box", &scatole)
                    || !giro.clicca("Sì", v.ritorno, &ritorni);
            }
            if (!guasto && stato.schermo == nomeMenu)
                guasto = !giro.clicca("Command1", "FormMenu", &serie["FormMenu"]);
        }
    }
    programma.ferma();

    std::fprintf(stderr, "bench: floor again, %d flipper clicks...\n", o.pavimento);
    const std::vector<Misura> dopo = Pavimento(o, o.pavimento);
    // Remembers where the first batch ends, so the report can split the merged samples and show
    // whether the floor drifted during the run.
    const std::size_t prima = pavimento.size();
    pavimento.insert(pavimento.end(), dopo.begin(), dopo.end());

    auto colonna = [](const std::vector<Misura>& misure, bool ultimo, std::size_t da = 0) {
        std::vector<double> v;
        for (std::size_t i = da; i < misure.size(); ++i)
            v.push_back(ultimo ? misure[i].ultimo : misure[i].primo);
        return v;
    };
    const double fondo = Mediana(colonna(pavimento, true));
    int batchFondo = 0;
    for (const Misura& m : pavimento)
        batchFondo = std::max(batchFondo, m.batch);
    std::printf("Virgolandia from outside: click through XTEST to the last change of the screen (X DAMAGE)\n");
    std::printf("  floor (flipper, whole screen repainted): median %.2f ms over %zu clicks "
                "(before %.2f, after %.2f; first change %.2f), batches at most %d\n\n",
        fondo, pavimento.size(), Mediana(colonna({ pavimento.begin(), pavimento.begin() + long(prima) }, true)),
        Mediana(colonna({ pavimento.begin() + long(prima), pavimento.end() }, true)),
        Mediana(colonna(pavimento, false)), batchFondo);
    std::printf("  %-16s %3s %9s %9s %9s %7s %8s %7s  %s\n", "screen", "n", "cold", "median", "max", "ratio",
        "batches", "frames", "(picture complete, median)");
    double peggiore = 0, freddoPeggiore = 0;
    std::string nomePeggiore, nomeFreddo;
    auto riga = [&](const std::string& nome, const Serie& s, bool conta) {
        if (s.misure.empty()) {
            std::printf("  %-16s   0\n", nome.c_str());
            return;
        }
        // A picture that grows square by square is timed to its first frame; its end apart.
        const bool primo = s.crescita;
        const std::vector<double> tutti = colonna(s.misure, !primo);
        // The first sample is dropped from the warm ones unless it is the only one. For 40, 12,
        // 10, 14 the row shows n 3, cold 40, median 12 and max 14.
        const std::vector<double> caldi = colonna(s.misure, !primo, s.misure.size() > 1 ? 1 : 0);
        const double mediana = Mediana(caldi);
        int batch = 0, frame = 0;
        for (std::size_t i = 0; i < s.misure.size(); ++i) {
            batch = std::max(batch, s.misure[i].batch);
            frame = std::max(frame, s.frame[i]);
        }
        char fine[64] = "";
        if (primo)
            std::snprintf(fine, sizeof fine, "(%.1f)", Mediana(colonna(s.misure, true, 1)));
        std::printf("  %-16s %3zu %9.2f %9.2f %9.2f %7.2f %8d %7d  %s\n", nome.c_str(), caldi.size(),
            tutti.front(), mediana, *std::max_element(caldi.begin(), caldi.end()), mediana / fondo, batch,
            frame, fine);
        // With a median of 24 ms and a floor of 16 ms the ratio is 1.5. The box and return rows
        // pass conta as false and stay out of both slowest figures.
        if (conta && mediana / fondo > peggiore) {
            peggiore = mediana / fondo;
            nomePeggiore = nome;
        }
        if (conta && tutti.front() > freddoPeggiore) {
            freddoPeggiore = tutti.front();
            nomeFreddo = nome;
        }
    };
    for (const std::string& nome : ordine)
        riga(nome, serie[nome], true);
    riga("(Esci: box)", scatole, false);
    riga("(Sì: menu)", ritorni, false);
    std::printf("\n  times in ms from the press; cold = the first change to that screen of the run, left out of "
                "median and max; batches and frames: the most in one change (changemeter, and the "
                "program's own count of event-loop passes that painted)\n");
    std::printf("  slowest: %s, median %.2f x the floor; slowest cold change: %s, %.2f ms\n",
        nomePeggiore.c_str(), peggiore, nomeFreddo.c_str(), freddoPeggiore);
    return guasto ? 1 : 0;
}
