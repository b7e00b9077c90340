#pragma once
// The seed generator's random source: xoshiro256** seeded through splitmix64, with its own
// small distributions, so that one seed gives the same plant on every compiler and
// standard library.

#include <QtGlobal>

#include <cmath>
#include <initializer_list>

namespace vorna::demo {

class Random
{
public:
    explicit Random(quint64 seed)
    {
        for (quint64 &word : m_state) {
            seed += 0x9E3779B97F4A7C15ull;
            quint64 z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    quint64 next()
    {
        const quint64 result = rotl(m_state[1] * 5, 7) * 9;
        const quint64 t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }

    /// Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }

    /// Uniform integer in [0, n); n > 0.
    qint64 below(qint64 n) { return qint64(uniform() * double(n)); }
    /// Uniform integer in [low, high].
    qint64 between(qint64 low, qint64 high) { return low + below(high - low + 1); }

    bool chance(double probability) { return uniform() < probability; }

    /// Exponentially distributed, with the given mean.
    double exponential(double mean) { return -mean * std::log(1.0 - uniform()); }

    /// Index of one of the weights, chosen in proportion to them.
    int weighted(std::initializer_list<double> weights) { return weightedIndex(weights); }

    template <typename Weights>
    int weightedIndex(const Weights &weights)
    {
        double total = 0;
        for (double w : weights)
            total += w;
        double r = uniform() * total;
        int index = 0;
        for (double w : weights) {
            if (r < w)
                return index;
            r -= w;
            ++index;
        }
        return index - 1;
    }

    /// An index in [0, n) that favours the low end: some products sell far more than others.
    qint64 popular(qint64 n) { return qMin(below(n), below(n)); }

private:
    static quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }

    quint64 m_state[4];
};

} // namespace vorna::demo
