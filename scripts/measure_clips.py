#!/usr/bin/env python3
"""Loudness, peak and DC offset of exported clips.

    spindrop --export-clips clips && scripts/measure_clips.py clips

Loudness is momentary, as broadcast meters measure it: K-weighted (a high
shelf near 1.7 kHz, a high pass near 38 Hz), mean square over a 400 ms window,
the loudest window of the clip (a clip shorter than the window counts as
followed by silence). Peak is the largest sample; DC the largest channel mean.
"""
import math
import sys
import wave
from pathlib import Path


def biquad(samples, b, a):
    b0, b1, b2 = (x / a[0] for x in b)
    a1, a2 = a[1] / a[0], a[2] / a[0]
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def k_weighted(samples, rate):
    w = 2 * math.pi * 1681.974450955533 / rate
    gain = 10 ** (3.999843853973347 / 40)
    alpha = math.sin(w) / (2 * 0.7071752369554196)
    c, root = math.cos(w), math.sqrt(gain)
    shelf_b = (gain * ((gain + 1) + (gain - 1) * c + 2 * root * alpha),
               -2 * gain * ((gain - 1) + (gain + 1) * c),
               gain * ((gain + 1) + (gain - 1) * c - 2 * root * alpha))
    shelf_a = ((gain + 1) - (gain - 1) * c + 2 * root * alpha,
               2 * ((gain - 1) - (gain + 1) * c),
               (gain + 1) - (gain - 1) * c - 2 * root * alpha)
    w = 2 * math.pi * 38.13547087602444 / rate
    alpha, c = math.sin(w) / (2 * 0.5003270373238773), math.cos(w)
    pass_b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
    pass_a = (1 + alpha, -2 * c, 1 - alpha)
    return biquad(biquad(samples, shelf_b, shelf_a), pass_b, pass_a)


def decibels(value):
    return 20 * math.log10(value) if value > 0 else float("-inf")


def measure(path):
    with wave.open(str(path)) as clip:
        rate, channels = clip.getframerate(), clip.getnchannels()
        raw = clip.readframes(clip.getnframes())
    values = memoryview(raw).cast("h")
    tracks = [[values[i] / 32768.0 for i in range(ch, len(values), channels)]
              for ch in range(channels)]
    frames = len(tracks[0])
    window, hop = int(0.4 * rate), int(0.01 * rate)
    # Running sums of the weighted squares, padded with the window's silence.
    squares = [0.0] * (frames + window)
    for track in tracks:
        for i, y in enumerate(k_weighted(track, rate)):
            squares[i] += y * y
    prefix = [0.0]
    for value in squares:
        prefix.append(prefix[-1] + value)
    loudest = max((prefix[start + window] - prefix[start]) / window
                  for start in range(0, max(1, frames), hop))
    loudness = -0.691 + 10 * math.log10(loudest) if loudest > 0 else float("-inf")
    peak = max(abs(v) for track in tracks for v in track)
    dc = max(abs(sum(track) / frames) for track in tracks)
    return loudness, decibels(peak), decibels(dc), frames / rate


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: measure_clips.py DIR")
    clips = sorted(Path(sys.argv[1]).glob("*.wav"))
    if not clips:
        sys.exit(f"measure_clips.py: no .wav files in {sys.argv[1]}")
    print(f"{'clip':<20}{'LUFS(M)':>9}{'peak dBFS':>11}{'DC dBFS':>9}{'seconds':>9}")
    for path in clips:
        loudness, peak, dc, seconds = measure(path)
        print(f"{path.stem:<20}{loudness:>9.1f}{peak:>11.1f}{dc:>9.1f}{seconds:>9.2f}")


if __name__ == "__main__":
    main()
