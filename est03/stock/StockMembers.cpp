#include "est03/stock/StockMembers.h"

namespace vorna::est03::stock {

namespace {

using K = MemberKind;
using T = MasterTie;

StockMember synthetic(const char *name)
{
    return {QString::fromLatin1(name), K::Synthetic, {}};
}

// The plain member and its addressed variant of one grouping.
void analyticPair(std::vector<StockMember> &out, const char *plain, const char *addressed,
                  const char *master, T tie, bool tendalOnly = false)
{
    out.push_back({QString::fromLatin1(plain), K::Analytic, QString::fromLatin1(master), tie});
    out.back().tendalOnly = tendalOnly;
    if (addressed) {
        out.push_back({QString::fromLatin1(addressed), K::Addressed, QString::fromLatin1(master), tie});
        out.back().tendalOnly = tendalOnly;
    }
}

std::vector<StockMember> buildMembers()
{
    std::vector<StockMember> m;
    for (const char *name : {"Q_Linha", "Q_Contrato", "Q_Data", "Q_DataEmbalagem", "Q_Produto",
                             "Q_Camara", "Q_Rastreabilidade", "Q_Grupo", "Q_TipoConservacao",
                             "qryLinhaAbate", "Q_Nomenclatura", "Q_LoteSeparacao", "Q_Almoxarifado"})
        m.push_back(synthetic(name));
    for (StockMember &s : m) {
        s.expiryOrderings = s.name == QLatin1String("Q_Produto") || s.name == QLatin1String("Q_LoteSeparacao");
        s.bindsBlockedProduction = s.name == QLatin1String("Q_DataEmbalagem");
        s.tendalOnly = s.name == QLatin1String("qryLinhaAbate");
    }
    m.push_back({QStringLiteral("Q_CamaraEndereco"), K::ChamberAddress, {}});

    analyticPair(m, "Q_LinhaAna", "Q_LinhaAnaEnderecadas", "Q_Linha", T::Line);
    analyticPair(m, "Q_ContratoAna", "Q_ContratoAnaEnderecadas", "Q_Contrato", T::Contract);
    analyticPair(m, "Q_DataAna", "Q_DataAnaEnderecadas", "Q_Data", T::ProductionDate);
    analyticPair(m, "Q_DataEmbalagemAna", "Q_DataEmbalagemAnaEnderecadas", "Q_DataEmbalagem",
                 T::ProductionDate);
    analyticPair(m, "Q_ProdutoAna", "Q_ProdutoAnaEnderecadas", "Q_Produto", T::ProductionDateSif);
    analyticPair(m, "Q_LoteSeparacaoAna", "Q_LoteSeparacaoAnaEnderecadas", "Q_LoteSeparacao",
                 T::ProductionDateSif);
    analyticPair(m, "Q_CamaraAna", nullptr, "Q_Camara", T::Chamber);
    analyticPair(m, "Q_RastreabilidadeAna", "Q_RastreabilidadeAnaEnderecadas", "Q_Rastreabilidade",
                 T::LineTraceability);
    analyticPair(m, "Q_GrupoAna", "Q_GrupoAnaEnderecadas", "Q_Grupo", T::None);
    analyticPair(m, "Q_TipoConservacaoAna", "Q_TipoConservacaoAnaEnderecadas", "Q_TipoConservacao",
                 T::None);
    analyticPair(m, "qryLinhaAbateAnalitico", "qryLinhaAbateAnaliticoEnd", "qryLinhaAbate", T::Line,
                 true);
    analyticPair(m, "Q_NomenclaturaAna", "Q_NomenclaturaAnaEnderecada", "Q_Nomenclatura", T::Line);
    analyticPair(m, "Q_AlmoxarifadoAna", "Q_AlmoxarifadoAnaEnderecadas", "Q_Almoxarifado",
                 T::Warehouse);
    return m;
}

} // namespace

const std::vector<StockMember> &stockMembers()
{
    static const std::vector<StockMember> members = buildMembers();
    return members;
}

const StockMember *findStockMember(const QString &name)
{
    for (const StockMember &m : stockMembers())
        if (m.name == name)
            return &m;
    return nullptr;
}

} // namespace vorna::est03::stock
