#pragma once

// The result lines the benchmark's programs print and its drivers read:
// "kind key=value ...", with the kind under "" and plain words under "1", "2"...
// Also where the bench programs stand.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Banco {

// The folder of the running program, where the bench programs stand side by side.
inline std::string CartellaPropria()
{
    char percorso[4096];
    const ssize_t n = readlink("/proc/self/exe", percorso, sizeof percorso - 1);
    if (n <= 0)
        return ".";
    percorso[n] = '\0';
    std::string s(percorso);
    return s.substr(0, s.rfind('/'));
}

using Campi = std::map<std::string, std::string>;

inline Campi AnalizzaRiga(const std::string& riga)
{
    Campi c;
    std::istringstream in(riga);
    std::string parola;
    int posizione = 0;
    while (in >> parola) {
        const auto uguale = parola.find('=');
        if (posizione == 0)
            c[""] = parola;
        else if (uguale == std::string::npos)
            c[std::to_string(posizione)] = parola;
        else
            c[parola.substr(0, uguale)] = parola.substr(uguale + 1);
        ++posizione;
    }
    return c;
}

inline double Numero(const Campi& c, const std::string& chiave)
{
    const auto it = c.find(chiave);
    return it == c.end() ? NAN : std::atof(it->second.c_str());
}

inline std::string Testo(const Campi& c, const std::string& chiave, const std::string& mancante = "")
{
    const auto it = c.find(chiave);
    return it == c.end() ? mancante : it->second;
}

inline double Mediana(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace Banco
