#!/usr/bin/env python3
"""Measures how well the pronunciation clips are understood: an offline recogniser hears each clip and
picks the word it heard from a grammar of all the tested words; the score is the share heard right.

    scripts/measure-pronunciations.py [--home DIR] [--count 200]

The words are spread evenly over the clips' words in frequency order (data/frequency), among those the
recogniser's pronouncing dictionary knows. Each clip is taken out with `orvo-dictionary say --output`,
decoded to 16 kHz with opusdec and heard by pocketsphinx_continuous. The tools are for measuring only
and are not installed by set-up: apt-get install pocketsphinx pocketsphinx-en-us opus-tools.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
MODEL = pathlib.Path('/usr/share/pocketsphinx/model/en-us')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--home', default=str(ROOT / 'build' / 'home'))
    parser.add_argument('--count', type=int, default=200)
    args = parser.parse_args()
    home = pathlib.Path(args.home)
    program = ROOT / 'build' / 'orvo-dictionary'

    spoken = {}  # key -> text the clip says
    for line in (home / 'clips.tsv').read_text(encoding='utf-8').splitlines()[1:]:
        archive, number, text, keys = line.split('\t')
        for key in keys.split(' '):
            spoken[key] = text
    pronouncing = {}
    for line in (MODEL / 'cmudict-en-us.dict').read_text(encoding='utf-8').splitlines():
        word, phones = line.split(' ', 1)
        if '(' not in word:
            pronouncing[word] = phones
    candidates = []
    for line in (ROOT / 'data' / 'frequency' / 'subtlex-us.tsv').read_text(encoding='utf-8').splitlines():
        word = line.split('\t')[0].lower()
        if line.startswith('#') or not re.fullmatch(r'[a-z]+', word) or word in candidates:
            continue
        if spoken.get(word) == word and word in pronouncing:
            candidates.append(word)
    step = len(candidates) / args.count
    words = [candidates[int(i * step)] for i in range(args.count)]

    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        (work / 'words.gram').write_text('#JSGF V1.0;\ngrammar w;\npublic <w> = ' + ' | '.join(words) + ' ;\n')
        (work / 'words.dict').write_text(''.join(f'{w} {pronouncing[w]}\n' for w in words))
        right = 0
        wrong = []
        for word in words:
            clip, wav = work / f'{word}.opus', work / f'{word}.wav'
            subprocess.run([str(program), '--home', str(home), 'say', '--output', str(clip), word], check=True)
            subprocess.run(['opusdec', '--quiet', '--rate', '16000', str(clip), str(wav)], check=True)
            heard = subprocess.run(['pocketsphinx_continuous', '-infile', str(wav), '-hmm', str(MODEL / 'en-us'),
                                    '-jsgf', str(work / 'words.gram'), '-dict', str(work / 'words.dict'),
                                    '-logfn', '/dev/null'], capture_output=True, text=True).stdout.split()
            if heard == [word]:
                right += 1
            else:
                wrong.append(f'{word}->{"/".join(heard) or "(nothing)"}')
    print(f'{right} of {len(words)} heard right: {100 * right / len(words):.1f} %')
    print('misheard:', ', '.join(wrong))
    return 0


if __name__ == '__main__':
    sys.exit(main())
