#include "est03/stock/StockMembers.h"

namespace vorna::est03::stock {

namespace {

using K = MemberKind;
using T = KeyType;

StockMember synthetic(const char *name)
{
    return {QString::fromLatin1(name), K::Synthetic, {}, {}};
}

// The master keys of each grouping, as its synthetic member groups.
const MasterKey kLine{"SEQUENCIAL_LINHA", "P_LINHA"};
const MasterKey kContract{"ID_ORDEM_VENDA", "P_CONTRATO", "SEM_CONTRATO"};
const MasterKey kProductionDate{"DATA_PRODUCAO", "P_DATA", nullptr, T::DateTime};
const MasterKey kChamber{"ID_CAMARA", "P_CAMARA", "P_SEM_CAMARA", T::Number, "CODIGO_CAMARA"};
const MasterKey kWarehouse{"CODIGO_ALMOXARIFADO", "P_ALMOXARIFADO"};

// The plain member and its addressed variant of one grouping.
void analyticPair(std::vector<StockMember> &out, const char *plain, const char *addressed,
                  const char *master, std::vector<MasterKey> keys, bool sifTie = false,
                  bool tendalOnly = false)
{
    out.push_back({QString::fromLatin1(plain), K::Analytic, QString::fromLatin1(master), keys, sifTie});
    out.back().tendalOnly = tendalOnly;
    if (addressed) {
        out.push_back({QString::fromLatin1(addressed), K::Addressed, QString::fromLatin1(master), keys, sifTie});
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
    m.push_back({QStringLiteral("Q_CamaraEndereco"), K::ChamberAddress, {}, {}});

    analyticPair(m, "Q_LinhaAna", "Q_LinhaAnaEnderecadas", "Q_Linha", {kLine});
    analyticPair(m, "Q_ContratoAna", "Q_ContratoAnaEnderecadas", "Q_Contrato", {kContract});
    analyticPair(m, "Q_DataAna", "Q_DataAnaEnderecadas", "Q_Data", {kLine, kProductionDate});
    analyticPair(m, "Q_DataEmbalagemAna", "Q_DataEmbalagemAnaEnderecadas", "Q_DataEmbalagem",
                 {kLine, kProductionDate, {"DATA_ETIQUETA", "P_DIA_EMBALAGEM", nullptr, T::Date}});
    // The shelf life left is a group key of every product grouping; the expiry date itself
    // only of the expiry grouping, where the master returns it.
    analyticPair(m, "Q_ProdutoAna", "Q_ProdutoAnaEnderecadas", "Q_Produto",
                 {kProductionDate,
                  {"DIAS_VALIDADE", "P_DIAS_VALIDADE", "SEM_VALIDADE"},
                  {"DATA_VALIDADE", "P_DATA_VALIDADE", nullptr, T::DateTime, nullptr, 7}},
                 true);
    analyticPair(m, "Q_LoteSeparacaoAna", "Q_LoteSeparacaoAnaEnderecadas", "Q_LoteSeparacao",
                 {kProductionDate, {"ETIQUETA_LOTE", "P_ETIQUETA_LOTE", "SEM_ETIQUETA_LOTE", T::Text}}, true);
    analyticPair(m, "Q_CamaraAna", nullptr, "Q_Camara", {kChamber});
    analyticPair(m, "Q_RastreabilidadeAna", "Q_RastreabilidadeAnaEnderecadas", "Q_Rastreabilidade",
                 {kLine,
                  {"RASTREABILIDADE_ORIGINAL", "P_RASTREABILIDADE", "SEM_RASTREABILIDADE", T::Text},
                  {"RASTREABILIDADE", "P_RASTREABILIDADE_EXIBIDA", nullptr, T::Text}});
    analyticPair(m, "Q_GrupoAna", "Q_GrupoAnaEnderecadas", "Q_Grupo", {});
    analyticPair(m, "Q_TipoConservacaoAna", "Q_TipoConservacaoAnaEnderecadas", "Q_TipoConservacao",
                 {{"ID_TIPO_CONSERVACAO", "P_ID_TIPO_CONSERVACAO"}});
    analyticPair(m, "qryLinhaAbateAnalitico", "qryLinhaAbateAnaliticoEnd", "qryLinhaAbate",
                 {kLine, {"CODIGO_LINHA", "P_CODIGO_LINHA_ABATE", "SEM_LINHA_ABATE"}}, false, true);
    analyticPair(m, "Q_NomenclaturaAna", "Q_NomenclaturaAnaEnderecada", "Q_Nomenclatura",
                 {kLine, {"CODIGO_NOMENCLATURA", "P_CODIGO_NOMENCLATURA"}});
    analyticPair(m, "Q_AlmoxarifadoAna", "Q_AlmoxarifadoAnaEnderecadas", "Q_Almoxarifado", {kWarehouse});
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
