#include "casuale.h"

#include <chrono>

CasualeOrologio::CasualeOrologio()
    : motore_(quint64(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

double CasualeOrologio::rnd()
{
    // uniform_real_distribution may round up to 1.0 on some libraries.
    double valore = uniforme_(motore_);
    return valore < 1.0 ? valore : 0.0;
}
