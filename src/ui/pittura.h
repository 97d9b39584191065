#pragma once

// Qt's raster engine hands every fill of more than about a hundred spans to its
// global thread pool and sleeps until the pool is done. A screen's frame makes
// a dozen such handoffs (the answer box's frame and text cursor, the faces of
// picture buttons), and each wakes another thread: on a busy machine the
// waiting cost more than the fills. Called once, on the thread that paints,
// before the first window: from then on that thread fills on its own (the same
// spans, in the same order, so the same pixels). Where the platform gives no
// way to do it, it does nothing.
void PitturaSulFiloPrincipale();
