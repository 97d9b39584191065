#include "pittura.h"

#include <QThread>
#include <QThreadPool>

#include <atomic>

#include <dlfcn.h>

namespace {
std::atomic<const QThread*> filoCheDipinge { nullptr };

using Contiene = bool (*)(const QThreadPool*, const QThread*);

// Qt's own answer, in the library after the program.
Contiene ContieneDiQt()
{
    static const auto funzione
        = reinterpret_cast<Contiene>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return funzione;
}
} // namespace

void PitturaSulFiloPrincipale()
{
    ContieneDiQt();
    filoCheDipinge = QThread::currentThread();
}

// Qt asks this before splitting a fill (and an image conversion or scaling): a
// thread of the pool itself does the work at once. The program's definition
// comes before the library's for the dynamic linker, so the painting thread
// counts as one of the pool's; every other thread gets Qt's own answer.
bool QThreadPool::contains(const QThread* thread) const
{
    if (thread && thread == filoCheDipinge.load(std::memory_order_relaxed))
        return true;
    const Contiene qt = ContieneDiQt();
    return qt && qt(this, thread);
}
