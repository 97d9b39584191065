#!/usr/bin/env python3
"""Medians of startmeter's result lines: a bare program against others.

    bench/mediane.py RESULTS BARE PROGRAM...

RESULTS holds startmeter's key=value lines, each after a prog=NAME field;
BARE and each PROGRAM are such names. Prints, for the first paint, the settled
screen and the peak memory, the median (min-max, n) of each and its ratio to BARE.
"""
import re
import statistics
import sys

risultati, nudo, programmi = sys.argv[1], sys.argv[2], sys.argv[3:]
righe = [dict(re.findall(r'(\w+)=(\S+)', r)) for r in open(risultati)]


def mediana(prog, campo):
    v = [float(r[campo]) for r in righe
         if r.get('prog') == prog and r.get('status') == 'ok' and r.get(campo, 'NA') != 'NA']
    return (statistics.median(v), min(v), max(v), len(v)) if v else None


for campo in ('first_paint_ms', 'settled_ms', 'rss_kb'):
    b = mediana(nudo, campo)
    if not b:
        continue
    print(f"{campo}: {nudo} {b[0]:.1f} ({b[1]:.1f}-{b[2]:.1f}, n={b[3]})")
    for programma in programmi:
        p = mediana(programma, campo)
        if p:
            print(f"    {programma} {p[0]:.1f} ({p[1]:.1f}-{p[2]:.1f}, n={p[3]})  ratio {p[0]/b[0]:.3f}")
