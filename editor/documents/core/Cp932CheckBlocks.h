// The block steps of Cp932Check, templates over the vector width of
// ByteVectors.h. Read by Cp932Check.cpp only, twice: once as it stands and
// once between BYTE_VECTORS_AVX2_BEGIN and _END, each time inside a
// namespace of its own. Hence no include guard and no includes; it relies on
// Tables and BlockBits declared before it.

// Byte-wise comparisons with b as unsigned numbers: `flipped` holds the
// bytes with their top bit turned over.
template <typename V> typename V::Vector above(typename V::Vector flipped, int b)
{
    return V::greater(flipped, V::all(b ^ 0x80));
}
template <typename V> typename V::Vector below(typename V::Vector flipped, int b)
{
    return V::greater(V::all(b ^ 0x80), flipped);
}
template <typename V> typename V::Vector is(typename V::Vector raw, int b)
{
    return V::equal(raw, V::all(b));
}

// The bytes' classes (see NibbleClasses), one vector of bytes each.
template <typename V>
typename V::Vector classesOf(const NibbleClasses &classes, typename V::Vector high, typename V::Vector low)
{
    return V::andOf(V::lookup(classes.high, high), V::lookup(classes.low, low));
}

// One bit for each byte that is in any of the classes given.
template <typename V> quint64 inAny(typename V::Vector classes, int which)
{
    constexpr quint64 everyByte = V::Width == 64 ? ~quint64(0) : (quint64(1) << V::Width) - 1;
    return ~V::bits(V::equal(V::andOf(classes, V::all(which)), V::all(0))) & everyByte;
}

// The same bits as classify below, from a few table look-ups a vector
// rather than a comparison for every end of every range.
template <typename V> BlockBits classifyByLookup(const unsigned char *block)
{
    using Vector = typename V::Vector;
    BlockBits bits;
    for (int k = 0; k < 64 / V::Width; ++k) {
        const int shift = V::Width * k;
        const Vector raw = V::load(block + shift);
        const Vector high = V::highNibbles(raw);
        const Vector low = V::lowNibbles(raw);
        const Vector kinds = classesOf<V>(kByteKinds, high, low);
        bits.lead |= inAny<V>(kinds, LeadKinds) << shift;
        bits.badStart |= inAny<V>(kinds, BadStartKinds) << shift;
        bits.badTrail |= inAny<V>(kinds, BadTrailKinds) << shift;
        bits.gapRow |= inAny<V>(classesOf<V>(kGapRows, high, low), 0xFF) << shift;
        // The bytes after these, which the block always holds.
        const Vector next = V::load(block + shift + 1);
        const Vector pairs = V::andOf(classesOf<V>(kKanaLeads, high, low),
                                      classesOf<V>(kKanaTrails, V::highNibbles(next), V::lowNibbles(next)));
        bits.kana |= inAny<V>(pairs, 0xFF) << shift;
    }
    return bits;
}

// The bits of a 64-byte block, from comparisons with the ends of ranges.
template <typename V> BlockBits classifyByRanges(const unsigned char *block)
{
    using Vector = typename V::Vector;
    // Bytes compare as signed numbers: flipping the top bit orders them as
    // unsigned ones.
    const Vector flip = V::all(0x80);
    BlockBits bits;
    for (int k = 0; k < 64 / V::Width; ++k) {
        const int shift = V::Width * k;
        const Vector raw = V::load(block + shift);
        const Vector x = V::xorOf(raw, flip);
        const Vector high = above<V>(x, 0xFC);
        const Vector lead = V::orOf(V::andOf(above<V>(x, 0x80), below<V>(x, 0xA0)),
                                    V::andOf(above<V>(x, 0xDF), below<V>(x, 0xFD)));
        const Vector gapRow =
            V::orOf(V::orOf(V::andOf(above<V>(x, 0x80), below<V>(x, 0x89)), is<V>(raw, 0x98)),
                    V::orOf(V::andOf(above<V>(x, 0xE9), below<V>(x, 0xF0)), is<V>(raw, 0xFC)));
        bits.lead |= V::bits(lead) << shift;
        bits.gapRow |= V::bits(gapRow) << shift;
        bits.badStart |= V::bits(V::orOf(V::orOf(is<V>(raw, 0x80), is<V>(raw, 0xA0)), high)) << shift;
        bits.badTrail |= V::bits(V::orOf(V::orOf(below<V>(x, 0x40), is<V>(raw, 0x7F)), high)) << shift;
        // The bytes after these, which the block always holds.
        const Vector next = V::load(block + shift + 1);
        const Vector y = V::xorOf(next, flip);
        const Vector hiragana = V::andOf(is<V>(raw, 0x82), V::andOf(above<V>(y, 0x9E), below<V>(y, 0xF2)));
        // Katakana and the signs share their trail bytes from 0x40 on, but 0x7F.
        const Vector fromTrail40 = V::andOf(above<V>(y, 0x3F), V::notOf(is<V>(next, 0x7F)));
        const Vector katakana = V::andOf(is<V>(raw, 0x83), below<V>(y, 0x97));
        const Vector signs = V::andOf(is<V>(raw, 0x81), below<V>(y, 0xAD));
        bits.kana |= V::bits(V::orOf(hiragana, V::andOf(V::orOf(katakana, signs), fromTrail40))) << shift;
    }
    return bits;
}

template <typename V> BlockBits classify(const unsigned char *block)
{
    if constexpr (V::HasLookup)
        return classifyByLookup<V>(block);
    else
        return classifyByRanges<V>(block);
}

// Checks whole 64-byte blocks while a byte follows the block, so that a
// lead byte at its end has its trail byte to hand. Answers false for bytes
// that are not CP932; else sets `checked` to where the check stopped, a
// character boundary.
template <typename V>
inline bool blocksValid(const Tables &tables, const unsigned char *in, qsizetype size, qsizetype &checked)
{
    constexpr quint64 kEven = 0x5555555555555555ULL;
    qsizetype i = 0;
    quint64 carry = 0;     // 1 when the block starts with the trail byte of the one before
    quint64 carryFull = 0; // 1 when that trail byte's row has no gaps
    for (; i + 64 < size; i += 64) {
        const BlockBits bits = classify<V>(in + i);
        // Characters start after a byte that is no lead, and after a lead
        // byte with its trail byte. In a run of lead-range bytes that
        // starts a character, every second byte is therefore a lead byte
        // taking the next one: the run's first, third and so on. The sum
        // below carries through exactly the runs that start at even places.
        const quint64 lead = bits.lead & ~carry;
        const quint64 runStarts = lead & ~(lead << 1);
        const quint64 evenRuns = lead & ~(lead + (runStarts & kEven));
        const quint64 oddRuns = lead & ~evenRuns;
        const quint64 leadStarts = (evenRuns & kEven) | (oddRuns & ~kEven);
        const quint64 trails = (leadStarts << 1) | carry;
        // A lead byte of a full row makes a character with any trail byte
        // in range; the others are looked up.
        const quint64 kana = tables.kanaSpans ? bits.kana : 0;
        const quint64 gaps = tables.fullRowsElsewhere ? leadStarts & bits.gapRow & ~kana : leadStarts;
        const quint64 full = leadStarts & ~gaps & ~kana;
        if ((bits.badStart & ~trails) | (bits.badTrail & ((full << 1) | carryFull)))
            return false;
        bool pairsValid = true;
        const unsigned char *const block = in + i;
        for (quint64 l = gaps; l; l &= l - 1)
            pairsValid &= tables.pairValid(block + std::countr_zero(l));
        if (!pairsValid)
            return false;
        carry = leadStarts >> 63;
        carryFull = full >> 63;
    }
    // A character cut by the last block is checked again whole.
    checked = i - qsizetype(carry);
    return true;
}
