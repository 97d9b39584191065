// Runs the bare Qt baseline and the program's start-up alternately, then the
// screen-change run, and prints one table with the targets. Plain C++, no Qt:
// the driver's own start-up must not warm anything up for its children.

#include "campi.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Banco::Campi;
using Banco::Mediana;
using Banco::Numero;
using Banco::CartellaPropria;

// The children read the same clock (CLOCK_MONOTONIC on Linux).
long long AdessoNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// volte and dettagli stay in the driver; the other four are passed on to bench_cambi as its own
// options.
struct Opzioni {
    int volte = 15;
    int giri = 1000;
    int riscaldamento = 50;
    // Timed opens of each exercise; bench_cambi makes one more, the cold first one, and reports it
    // apart.
    int perSchermo = 15;
    std::string bottone = "Command10";
    bool dettagli = false;
};

// Goes to stderr, so that stdout carries nothing but the report. Both callers then exit with
// status 2.
void Uso()
{
    std::fprintf(stderr,
        "usage: bench_driver [--runs N] [--trips N] [--warmup N] [--per-screen N] [--button NAME] "
        "[--verbose]\n"
        "  --runs N        start-up runs of each program (default 15)\n"
        "  --trips N       menu-exercise-menu round trips (default 1000)\n"
        "  --warmup N      round trips left out of the figures (default 50)\n"
        "  --per-screen N  opens of every available exercise (default 15)\n"
        "  --button NAME   the FormMenuNumeri button of the round trips (default Command10)\n");
}

// Each result line is "kind key=value key=value ..."; the kind is stored under "".
std::vector<Campi> Analizza(const std::string& testo)
{
    std::vector<Campi> righe;
    std::istringstream flusso(testo);
    std::string riga;
    while (std::getline(flusso, riga)) {
        // A blank line gives an empty map and is dropped. Each map kept therefore has its kind
        // under "", which is what lets main() call at("") on a row without a check.
        if (Campi campi = Banco::AnalizzaRiga(riga); !campi.empty())
            righe.push_back(campi);
    }
    return righe;
}

// What a child left behind: its whole stdout and how it ended. stato is the exit code, or 128 plus
// the signal that killed it (signal 11 gives 139), and stays -1 when the pipe, the fork or the
// wait failed.
struct Esito {
    std::string uscita;
    int stato = -1;
};

// Starts a child with its stdout on a pipe and its stderr in the log. The clock
// is read just before fork(), and the child gets that reading as its origin.
Esito Esegui(
    const std::string& programma, const std::vector<std::string>& argomenti, int registro, bool conOrigine)
{
    // Close-on-exec on both ends: the child keeps only the copy that dup2() makes on its stdout,
    // so the pipe has no stray writer once the child is gone.
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0)
        return {};
    // Owns the text that argv points into, so it must not grow or change once argv is filled.
    std::vector<std::string> parole { programma };
    parole.insert(parole.end(), argomenti.begin(), argomenti.end());
    char origine[32] = "0";
    if (conOrigine) {
        parole.push_back("--origine");
        // A place holder that gives argv its slot; the pointer is turned to the real reading just
        // before the fork, and the child never sees these blanks.
        parole.push_back(std::string(31, ' '));
    }
    std::vector<char*> argv;
    for (std::string& parola : parole)
        argv.push_back(parola.data());
    argv.push_back(nullptr);

    if (conOrigine) {
        // Done last, with every string and pointer ready, so that only the formatting and one
        // store lie between the reading and fork(). With the words program, --origine and value,
        // the slot is index 2, just before the closing null.
        std::snprintf(origine, sizeof origine, "%lld", AdessoNs());
        argv[parole.size() - 1] = origine;
    }
    const pid_t figlio = fork();
    if (figlio == 0) {
        // dup2() does not copy the close-on-exec flag, so descriptors 1 and 2 survive execv()
        // while the originals are closed by it.
        dup2(tubo[1], STDOUT_FILENO);
        if (registro >= 0)
            dup2(registro, STDERR_FILENO);
        execv(programma.c_str(), argv.data());
        // Reached only if execv() failed. _exit() skips the exit handlers and stdio buffers copied
        // from the driver, which would otherwise run or be written twice; the parent sees status
        // 127.
        _exit(127);
    }
    // The parent's own write end has to go before the loop: while it is open, read() never reports
    // the end of the stream.
    close(tubo[1]);
    Esito esito;
    char blocco[4096];
    ssize_t letti;
    // Read to the end before waiting: a child with more output than the pipe holds would block in
    // its write and never exit, and waitpid() would wait for it for ever.
    while ((letti = read(tubo[0], blocco, sizeof blocco)) > 0)
        esito.uscita.append(blocco, std::size_t(letti));
    close(tubo[0]);
    int stato = 0;
    // After a failed fork figlio is -1: the loop above has met the end of the stream at once, and
    // stato keeps its -1.
    if (figlio > 0 && waitpid(figlio, &stato, 0) == figlio)
        esito.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
    return esito;
}

double Minimo(const std::vector<double>& v)
{
    // NAN for an empty list, as Mediana() does, so that a column without runs is printed as nan
    // instead of reading past the end.
    return v.empty() ? NAN : *std::min_element(v.begin(), v.end());
}

double Massimo(const std::vector<double>& v)
{
    return v.empty() ? NAN : *std::max_element(v.begin(), v.end());
}

// A missing field shows as "?" in the report.
std::string Testo(const Campi& c, const std::string& chiave)
{
    return Banco::Testo(c, chiave, "?");
}

// The value of the first line of a file that starts with the prefix: what follows its first colon,
// without leading blanks, or the whole line if it has no colon. "model name : X" gives "X"; an
// unreadable file or no match gives "?".
std::string Riga1(const char* file, const char* prefisso)
{
    std::ifstream f(file);
    std::string riga;
    while (std::getline(f, riga)) {
        // rfind() from position 0 can match only at the very start, so a prefix further along the
        // line does not count.
        if (riga.rfind(prefisso, 0) == 0) {
            const auto due = riga.find(':');
            std::string valore = due == std::string::npos ? riga : riga.substr(due + 1);
            valore.erase(0, valore.find_first_not_of(" \t"));
            return valore;
        }
    }
    return "?";
}

// The three load averages, over 1, 5 and 15 minutes. main() takes them before and after the
// children, to show how busy the machine was around the figures.
std::string Carico()
{
    std::ifstream f("/proc/loadavg");
    std::string uno, cinque, quindici;
    f >> uno >> cinque >> quindici;
    return uno + " " + cinque + " " + quindici;
}

// A comparison with NAN is false, so a median that was never measured reads as MISSED.
const char* Verdetto(bool rispettato)
{
    return rispettato ? "MET" : "MISSED";
}

} // namespace

// Runs the children one after another, gathers their lines, and only then prints the table and the
// targets. The exit status tells whether the children ran, not whether the targets were met: 0 if
// all went well, 1 if one failed, 2 for a bad command line.
int main(int argc, char* argv[])
{
    Opzioni opzioni;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the word after the option and moves i past it, so that the loop does not read the
        // value as an option. An option that needs a value and stands last ends the program.
        auto valore = [&]() -> const char* {
            if (i + 1 >= argc) {
                Uso();
                std::exit(2);
            }
            return argv[++i];
        };
        // atoi() gives 0 for a word that is not a number, and max() lifts that to 1: "--runs abc"
        // makes one run. The other counts are read the same way.
        if (a == "--runs")
            opzioni.volte = std::max(1, std::atoi(valore()));
        else if (a == "--trips")
            opzioni.giri = std::max(1, std::atoi(valore()));
        else if (a == "--warmup")
            opzioni.riscaldamento = std::max(1, std::atoi(valore()));
        else if (a == "--per-screen")
            opzioni.perSchermo = std::max(1, std::atoi(valore()));
        else if (a == "--button")
            opzioni.bottone = valore();
        else if (a == "--verbose")
            opzioni.dettagli = true;
        else {
            Uso();
            return 2;
        }
    }

    const std::string cartella = CartellaPropria();
    const std::string nudo = cartella + "/bench_bare";
    const std::string avvio = cartella + "/bench_avvio";
    const std::string cambi = cartella + "/bench_cambi";
    const std::string percorsoRegistro = cartella + "/bench-stderr.log";
    // Emptied at each run of the driver. The children inherit one open file with one shared
    // offset, so each writes after the one before. If it cannot be opened, registro is -1 and they
    // keep the driver's stderr.
    const int registro = open(percorsoRegistro.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string caricoPrima = Carico();
    // A failed child is noted and the work goes on: the table is printed with what did arrive.
    bool guasto = false;

    // Start-up: one discarded run of each warms the page cache and the font
    // cache; then the two alternate, in turned order, so drift hits both alike.
    std::fprintf(stderr, "bench: start-up, %d runs of each program...\n", opzioni.volte);
    std::map<std::string, std::vector<Campi>> avvii;
    // Round -1 is the discarded one: it runs and is checked like the others, but its figures are
    // not stored.
    for (int giro = -1; giro < opzioni.volte; ++giro) {
        // Rounds 0, 2, 4 start with the bare program and rounds 1, 3, 5 with Virgolandia. Round -1
        // does too, since -1 % 2 is -1 and not 0.
        const bool nudoPrima = giro % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            // With nudoPrima true, k = 0 is the bare program and k = 1 the other; with nudoPrima
            // false the equality swaps them.
            const bool eNudo = (k == 0) == nudoPrima;
            const Esito esito = Esegui(eNudo ? nudo : avvio, {}, registro, true);
            std::vector<Campi> righe = Analizza(esito.uscita);
            // The order of the tests counts: front() needs a list that is not empty. The "startup"
            // line must be the child's first.
            if (esito.stato != 0 || righe.empty() || righe.front()[""] != "startup") {
                std::fprintf(stderr, "bench: %s failed (status %d)\n", eNudo ? "bench_bare" : "bench_avvio",
                    esito.stato);
                guasto = true;
                // Only this run is lost, so the two lists may end up with different lengths; the
                // heading of the table counts the shorter one.
                continue;
            }
            if (opzioni.dettagli)
                std::fprintf(stderr, "%s", esito.uscita.c_str());
            if (giro >= 0)
                avvii[eNudo ? "bare" : "program"].push_back(righe.front());
        }
    }

    std::fprintf(stderr, "bench: screen changes, %d round trips...\n", opzioni.giri);
    // No origin is passed: bench_cambi times each change from its own press or call, so its
    // start-up does not enter the figures.
    const Esito esitoCambi = Esegui(cambi,
        { "--giri", std::to_string(opzioni.giri), "--riscaldamento", std::to_string(opzioni.riscaldamento),
            "--per-schermo", std::to_string(opzioni.perSchermo), "--bottone", opzioni.bottone },
        registro, false);
    if (opzioni.dettagli)
        std::fprintf(stderr, "%s", esitoCambi.uscita.c_str());
    // Parsed even when the child failed, so the rows it printed before ending still reach the
    // table.
    const std::vector<Campi> righeCambi = Analizza(esitoCambi.uscita);
    if (esitoCambi.stato != 0) {
        std::fprintf(stderr, "bench: bench_cambi ended with status %d\n", esitoCambi.stato);
        guasto = true;
    }
    const std::string caricoDopo = Carico();

    // ---- the table ----
    const std::vector<Campi>& nudi = avvii["bare"];
    // operator[] adds an empty list if no run succeeded. Adding a key to a std::map leaves
    // references to other entries valid, so nudi still holds.
    const std::vector<Campi>& programmi = avvii["program"];
    // Both programs report the same platform fields, so one line will do: Virgolandia's first,
    // else the bare program's, else an empty one that prints as "?".
    const Campi primo = !programmi.empty() ? programmi.front() : (!nudi.empty() ? nudi.front() : Campi {});
    std::printf("Virgolandia benchmark\n");
    std::printf("  machine : %ld CPUs, %s, load average %s before, %s after\n", sysconf(_SC_NPROCESSORS_ONLN),
        Riga1("/proc/cpuinfo", "model name").c_str(), caricoPrima.c_str(), caricoDopo.c_str());
    std::printf("  Qt      : %s, platform %s, screen %s\n\n", Testo(primo, "qt").c_str(),
        Testo(primo, "platform").c_str(), Testo(primo, "screen").c_str());

    // One field of all the runs, divided by scala: 1000 turns microseconds into milliseconds, 1024
    // turns KiB into MiB.
    auto colonna = [](const std::vector<Campi>& righe, const std::string& chiave, double scala) {
        std::vector<double> v;
        for (const Campi& c : righe)
            v.push_back(Numero(c, chiave) / scala);
        return v;
    };
    std::printf("1. Start-up, from the driver's fork() to each instant: median of %zu runs (min-max), ms\n",
        std::min(nudi.size(), programmi.size()));
    std::printf("   %-34s %-22s %-22s %s\n", "", "bare Qt Widgets", "Virgolandia", "ratio");
    // Each instant is counted from the same origin, so the rows add up as they go down: a phase's
    // own cost is the difference between two rows.
    const std::pair<const char*, const char*> fasi[] = {
        { "main() entered (exec, libraries)", "main_us" },
        { "QApplication built", "app_us" },
        { "window built and shown", "shown_us" },
        { "first Paint event of the screen", "paint_us" },
        { "first frame painted and flushed", "frame_us" },
    };
    double rapporto = NAN;
    for (const auto& [nome, chiave] : fasi) {
        const auto a = colonna(nudi, chiave, 1000.0);
        const auto b = colonna(programmi, chiave, 1000.0);
        char ca[64], cb[64];
        std::snprintf(ca, sizeof ca, "%7.1f (%.1f-%.1f)", Mediana(a), Minimo(a), Massimo(a));
        std::snprintf(cb, sizeof cb, "%7.1f (%.1f-%.1f)", Mediana(b), Minimo(b), Massimo(b));
        // The ratio of the two medians, not the median of ratios run by run: 150 ms against 120 ms
        // gives 1.25. Only the last phase, the frame, goes on to the target.
        const double r = Mediana(b) / Mediana(a);
        std::printf("   %-34s %-22s %-22s %.2f\n", nome, ca, cb, r);
        if (std::string(chiave) == "frame_us")
            rapporto = r;
    }
    const double hwmNudo = Mediana(colonna(nudi, "hwm_kb", 1024.0));
    const double hwmProgramma = Mediana(colonna(programmi, "hwm_kb", 1024.0));
    std::printf("   %-34s %7.1f %22.1f %17.2f\n", "peak memory VmHWM, MiB", hwmNudo, hwmProgramma,
        hwmProgramma / hwmNudo);
    std::printf("   %-34s %7.1f %22.1f\n\n", "VmRSS at the first frame, MiB",
        Mediana(colonna(nudi, "rss_kb", 1024.0)), Mediana(colonna(programmi, "rss_kb", 1024.0)));

    std::printf("2. Screen changes, one process, press (or navigator call) to each instant, ms\n");
    std::printf("   %-40s %5s %8s %8s %8s %8s   %s\n", "change", "n", "median", "p90", "min", "max",
        "built / Paint (medians)");
    // NAN means not measured yet, and stays so if the child never printed that kind of row.
    double medianaApertura = NAN, p90Apertura = NAN, peggioreSchermo = NAN, medianaBox = NAN;
    double peggioreTasto = NAN;
    std::string nomeTasto;
    std::string nomePeggiore;
    for (const Campi& c : righeCambi) {
        const std::string tipo = c.at("");
        const std::string cambio = Testo(c, "from") + " -> " + Testo(c, "to");
        if (tipo == "cold") {
            std::printf("   %-40s %5s %8.2f %8s %8s %8s   %.2f / %.2f  (first time)\n", cambio.c_str(), "1",
                Numero(c, "frame_us") / 1000, "", "", "", Numero(c, "built_us") / 1000,
                Numero(c, "paint_us") / 1000);
        } else if (tipo == "stats") {
            std::string etichetta = cambio;
            // The way back is a call to the navigator, with no control pressed, so its label has
            // none.
            if (Testo(c, "kind") != "back")
                etichetta += " (" + Testo(c, "control") + ")";
            std::printf("   %-40s %5s %8.2f %8.2f %8.2f %8.2f   %.2f / %.2f\n", etichetta.c_str(),
                Testo(c, "n").c_str(), Numero(c, "median_us") / 1000, Numero(c, "p90_us") / 1000,
                Numero(c, "min_us") / 1000, Numero(c, "max_us") / 1000, Numero(c, "built_median_us") / 1000,
                Numero(c, "paint_median_us") / 1000);
            if (Testo(c, "kind") == "open") {
                medianaApertura = Numero(c, "median_us") / 1000;
                p90Apertura = Numero(c, "p90_us") / 1000;
            }
            if (Testo(c, "kind") == "box") {
                medianaBox = Numero(c, "median_us") / 1000;
                // Boxes and keys have targets of their own; leaving here keeps them out of the
                // search for the slowest change, which sees the open, back, screen and drag rows.
                continue;
            }
            if (Testo(c, "kind") == "key") {
                // Written as a negated <= so that the first row wins against NAN. After it only a
                // larger median does: with 1.2 held, 0.9 is passed over and 1.5 takes its place.
                if (!(Numero(c, "median_us") / 1000 <= peggioreTasto)) {
                    peggioreTasto = Numero(c, "median_us") / 1000;
                    nomeTasto = Testo(c, "control");
                }
                continue;
            }
            if (!(Numero(c, "median_us") / 1000 <= peggioreSchermo)) {
                peggioreSchermo = Numero(c, "median_us") / 1000;
                nomePeggiore = cambio;
            }
        }
    }
    std::printf("   (rows of n > 1 leave out the first %d round trips, or each screen's first open)\n\n",
        opzioni.riscaldamento);

    std::printf(
        "3. Memory over %d round trips FormMenuNumeri -> exercise -> FormMenuNumeri (2 changes each)\n",
        opzioni.giri);
    std::printf("   %-12s %10s %10s %8s\n", "after trip", "VmRSS KiB", "heap KiB", "widgets");
    // Three points of the same run. With 1000 trips and 50 of warm-up, caldo is the sample at trip
    // 50, meta the one at trip 500, and fine the closing line.
    Campi caldo, meta, fine;
    for (const Campi& c : righeCambi) {
        if (c.at("") == "memory") {
            std::printf("   %-12s %10s %10s %8s\n", Testo(c, "trips").c_str(), Testo(c, "rss_kb").c_str(),
                Testo(c, "heap_kb").c_str(), Testo(c, "widgets").c_str());
            const int giro = std::atoi(Testo(c, "trips").c_str());
            if (giro == opzioni.riscaldamento)
                caldo = c;
            // The first sample of the second half: the slope from there on is past any cache filling up.
            if (meta.empty() && giro >= opzioni.giri / 2 && giro > opzioni.riscaldamento
                && giro < opzioni.giri)
                meta = c;
        } else if (c.at("") == "end") {
            fine = c;
        }
    }
    // The closing line carries the VmRSS and heap read right after these round trips, not at the
    // child's exit, so the later sections do not weigh on the difference.
    const double crescita = Numero(fine, "rss_kb") - Numero(caldo, "rss_kb");
    const double crescitaHeap = Numero(fine, "heap_kb") - Numero(caldo, "heap_kb");
    // Without a middle sample "?" reads as 0 here, but the slope is then NAN and this number goes
    // unused. With meta at trip 500 of 1000, 100 KiB more heap makes 0.20 KiB a trip.
    const double giriMeta = double(opzioni.giri - std::atoi(Testo(meta, "trips").c_str()));
    const double pendenza
        = meta.empty() ? NAN : (Numero(fine, "heap_kb") - Numero(meta, "heap_kb")) / giriMeta;
    std::printf(
        "   from trip %d to trip %d: VmRSS %+.0f KiB, heap %+.0f KiB; heap slope over the second half %.2f "
        "KiB a trip\n",
        opzioni.riscaldamento, opzioni.giri, crescita, crescitaHeap, pendenza);
    std::printf("   widgets after trip %d: %s, after trip %d: %s\n", opzioni.riscaldamento,
        Testo(caldo, "widgets").c_str(), opzioni.giri, Testo(fine, "widgets").c_str());
    std::printf(
        "   changes %s, screens not deleted %s, failures %s, message boxes %s, VmHWM at the end %.1f MiB\n\n",
        Testo(fine, "changes").c_str(), Testo(fine, "not_deleted").c_str(), Testo(fine, "failures").c_str(),
        Testo(fine, "boxes").c_str(), Numero(fine, "hwm_kb") / 1024);

    std::printf("4. Memory over %d round trips cycling through every built exercise screen, from its menu\n",
        opzioni.giri);
    std::printf("   %-12s %10s %10s %8s\n", "after trip", "VmRSS KiB", "heap KiB", "widgets");
    Campi cicloCaldo, cicloFine;
    for (const Campi& c : righeCambi) {
        if (c.at("") != "cyclemem")
            continue;
        std::printf("   %-12s %10s %10s %8s\n", Testo(c, "trips").c_str(), Testo(c, "rss_kb").c_str(),
            Testo(c, "heap_kb").c_str(), Testo(c, "widgets").c_str());
        if (std::atoi(Testo(c, "trips").c_str()) == opzioni.riscaldamento)
            cicloCaldo = c;
        // Overwritten by each row, so it ends as the last sample printed.
        cicloFine = c;
    }
    const double crescitaCiclo = Numero(cicloFine, "rss_kb") - Numero(cicloCaldo, "rss_kb");
    std::printf("   from trip %d to trip %d: VmRSS %+.0f KiB, heap %+.0f KiB\n\n", opzioni.riscaldamento,
        opzioni.giri, crescitaCiclo, Numero(cicloFine, "heap_kb") - Numero(cicloCaldo, "heap_kb"));

    // The slowest first (cold) open of an exercise screen.
    double freddoPeggiore = 0;
    std::string nomeFreddo;
    for (const Campi& c : righeCambi) {
        // Exercise screens only: names that begin with Form but not with FormMenu. This also
        // leaves out the cold row of the drag, whose "to" is "lift".
        if (c.at("") == "cold" && Testo(c, "to").rfind("Form", 0) == 0
            && Testo(c, "to").rfind("FormMenu", 0) != 0 && Numero(c, "frame_us") / 1000 > freddoPeggiore) {
            freddoPeggiore = Numero(c, "frame_us") / 1000;
            nomeFreddo = Testo(c, "to");
        }
    }

    // No growth: equal widget counts, every screen deleted, and VmRSS within
    // 256 KiB (64 pages) of its warm value, which allocator noise stays under.
    const bool avvioOk = rapporto <= 1.3;
    // Both must hold: the median of the chosen button's opens, and the worst median among all the
    // changes compared above.
    const bool cambioOk = medianaApertura < 8.0 && peggioreSchermo < 8.0;
    const bool freddoOk = freddoPeggiore < 50.0;
    const bool boxOk = medianaBox < 16.0;
    const bool tastoOk = peggioreTasto < 2.0;
    // The limit is one-sided: +200 KiB passes, +300 does not, and a fall in memory passes. The
    // cycling run is judged only if it left rows. Widget counts are compared as text, just as the
    // child printed them.
    const bool memoriaOk = !caldo.empty() && !fine.empty()
        && Testo(caldo, "widgets") == Testo(fine, "widgets") && Testo(fine, "not_deleted") == "0"
        && crescita <= 256
        && (cicloFine.empty()
            || (Testo(cicloCaldo, "widgets") == Testo(cicloFine, "widgets") && crescitaCiclo <= 256));
    std::printf("Targets\n");
    std::printf(
        "   start-up within 1.3 x the bare baseline : %.2f x            %s\n", rapporto, Verdetto(avvioOk));
    std::printf(
        "   screen change under 8 ms (median)       : %.2f ms (p90 %.2f; slowest change %s %.2f) %s\n",
        medianaApertura, p90Apertura, nomePeggiore.c_str(), peggioreSchermo, Verdetto(cambioOk));
    std::printf("   first (cold) exercise open under 50 ms  : %.2f ms (%s)  %s\n", freddoPeggiore,
        nomeFreddo.c_str(), Verdetto(freddoOk));
    std::printf("   message box open under 16 ms (median)   : %.2f ms  %s\n", medianaBox, Verdetto(boxOk));
    std::printf("   key press to its action under 2 ms      : %.2f ms (slowest median, %s)  %s\n", peggioreTasto,
        nomeTasto.c_str(), Verdetto(tastoOk));
    std::printf(
        "   no memory growth over the round trips   : %+.0f KiB, cycling %+.0f KiB, widgets %s -> %s  %s\n",
        crescita, crescitaCiclo, Testo(caldo, "widgets").c_str(), Testo(fine, "widgets").c_str(),
        Verdetto(memoriaOk));

    if (registro >= 0) {
        // The log was emptied at the start, so its end offset is the number of bytes that this
        // run's children wrote, warm-up included.
        const off_t dimensione = lseek(registro, 0, SEEK_END);
        close(registro);
        if (dimensione > 0)
            std::printf("\n(the children wrote %lld bytes on stderr: %s)\n", (long long)dimensione,
                percorsoRegistro.c_str());
    }
    return guasto ? 1 : 0;
}
