#pragma once

// The result lines the benchmark's programs print and its drivers read:
// "kind key=value ...", with the kind under "" and plain words under "1", "2"...

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Banco {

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
