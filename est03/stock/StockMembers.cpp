/*
 * Flattens the table of groupings into one list of query members and finds members and their
 * master keys in it. The list is built on the first call of stockMembers and only read afterwards,
 * so the pointers that findStockMember and keyFor hand out stay valid while the program runs.
 */
#include "est03/stock/StockMembers.h"

namespace vorna::est03::stock {

namespace {

using K = MemberKind;

// The main queries in the order of the groupings (one member for the groupings that share
// one), synthetic ones first and Q_CamaraEndereco after them, then each grouping's box lists.
std::vector<StockMember> buildMembers()
{
    std::vector<StockMember> m;
    const auto known = [&m](const char *name) {
        for (const StockMember &member : m)
            if (member.name == QLatin1String(name))
                return true;
        return false;
    };
    const StockGrouping *chamberAddress = nullptr;
    for (const StockGrouping &g : stockGroupings()) {
        if (g.chamberAddress) {
            chamberAddress = &g;
            continue;
        }
        // A shared query takes its flags from the first grouping that names it; later ones are
        // skipped unread, so groupings that share a query must agree on them.
        if (known(g.mainQuery))
            continue;
        StockMember s{QString::fromLatin1(g.mainQuery), K::Synthetic, {}, {}, {}};
        s.expiryOrderings = g.expiryOrderings;
        s.bindsBlockedProduction = g.bindsBlockedProduction;
        s.tendalOnly = g.tendalOnly;
        m.push_back(std::move(s));
    }
    if (chamberAddress)
        m.push_back({QString::fromLatin1(chamberAddress->mainQuery), K::ChamberAddress, {}, {}, {}});
    for (const StockGrouping &g : stockGroupings()) {
        for (const auto &[list, kind] : {std::pair{g.analytic, K::Analytic}, std::pair{g.addressed, K::Addressed}}) {
            if (!list || known(list.query))
                continue;
            StockMember a{QString::fromLatin1(list.query), kind, QString::fromLatin1(g.mainQuery), {}, g.keys, g.sifTie};
            // The plain query comes from the same grouping, whose analytic list must therefore be
            // set whenever its addressed one is.
            if (kind == K::Addressed)
                a.plain = QString::fromLatin1(g.analytic.query);
            a.tendalOnly = g.tendalOnly;
            m.push_back(std::move(a));
        }
    }
    return m;
}

} // namespace

const std::vector<StockMember> &stockMembers()
{
    static const std::vector<StockMember> members = buildMembers();
    return members;
}

const MasterKey *StockMember::keyFor(const char *clause) const
{
    // A key answers to either of its two clause names; noneClause may be null.
    for (const MasterKey &k : keys)
        if (qstrcmp(k.clause, clause) == 0 || (k.noneClause && qstrcmp(k.noneClause, clause) == 0))
            return &k;
    return nullptr;
}

const StockMember *findStockMember(const QString &name)
{
    for (const StockMember &m : stockMembers())
        if (m.name == name)
            return &m;
    return nullptr;
}

} // namespace vorna::est03::stock
