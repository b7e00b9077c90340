/*
 * Holds the plant's fixed master data as tables that the seed generator turns into rows, with one
 * rule that assigns a product line to a cut. Each accessor builds its list on the first call and
 * then returns the same list by const reference, so the generator can keep pointers to single rows
 * for the whole run. The tables refer to each other by code, or in one case by position, and
 * nothing here checks those links. Row order matters too: several ids are counted from it, and
 * cuts listed early are drawn more often.
 */
#include "host/database/SeedCatalog.h"

#include <QByteArray>

namespace vorna::demo::catalog {

// The generator keeps pointers to these rows in its company plans and multiplies the code by
// 100,000,000 to start the company's box numbers, so codes must be distinct and small.
const QList<Company> &companies()
{
    // The shares 0.42, 0.25, 0.22 and 0.11 add up to 1. With two establishment numbers the first
    // serves beef and the second pork, as in {1740, 4021}; with an empty list the box takes a
    // number from the other companies. A logo colour of 0 and an empty traceability mask are
    // stored as null.
    static const QList<Company> list = {
        {1, "FRIGORIFICO CAMPOS DO IPE LTDA", "CAMPOS DO IPE", "07.412.853/0001-60", "RIO VERDE",
         "GO", true, qRgb(139, 26, 26), {2583}, true, false, true, true, "9999.99.99-999-99", 0.42,
         0.08},
        {2, "FRIGORIFICO CAMPOS DO IPE LTDA - FILIAL ARAGUAIA", "CAMPOS DO IPE ARAGUAIA",
         "07.412.853/0003-21", "BARRA DO GARCAS", "MT", false, qRgb(31, 78, 121), {3112}, true,
         false, true, false, "99999999/99999", 0.25, 0.08},
        {3, "COOPERATIVA DE CARNES PAMPA DO SUL", "PAMPA DO SUL", "91.226.304/0001-07",
         "SANTA MARIA", "RS", false, qRgb(46, 125, 50), {1740, 4021}, true, true, true, true, "",
         0.22, 0.10},
        {4, "ENTREPOSTO FRIGORIFICO BAIA AZUL LTDA", "BAIA AZUL", "12.508.961/0001-44", "ITAJAI",
         "SC", false, 0, {}, true, true, false, false, "99.99.9999.999.99", 0.11, 0.75},
    };
    return list;
}

// A company's default warehouse must stand before its others, because the generator falls back to
// the first active one when no chamber suits a product.
const QList<Warehouse> &warehouses()
{
    // Shares add up to 1 within a company, as in 0.80 + 0.13 + 0.07, but they are used as relative
    // weights among the warehouses that can hold the product. The inactive warehouse 303 is stored
    // as a row and gets no boxes or chambers.
    static const QList<Warehouse> list = {
        {101, 1, "ALMOXARIFADO PRODUTO ACABADO", true, true, 0.80, false},
        {102, 1, "ALMOXARIFADO EXPEDICAO", true, false, 0.13, false},
        {103, 1, "ARMAZEM FRIO DE TERCEIROS - ANAPOLIS", true, false, 0.07, true},
        {201, 2, "ALMOXARIFADO PRODUTO ACABADO", true, true, 0.88, false},
        {202, 2, "ALMOXARIFADO SUBPRODUTOS", true, false, 0.12, false},
        {301, 3, "ESTOQUE PRODUTO ACABADO", true, true, 0.85, false},
        {302, 3, "ESTOQUE MIUDOS E SUBPRODUTOS", true, false, 0.15, false},
        {303, 3, "ALMOXARIFADO DESATIVADO - UNIDADE CRUZ ALTA", false, false, 0.0, false},
        {401, 4, "CAMARAS DO ENTREPOSTO", true, true, 0.90, false},
        {402, 4, "DOCA DE EXPEDICAO", true, false, 0.10, false},
    };
    return list;
}

// Chamber numbers restart at 1 in each warehouse, while codes are unique across the plant.
// Positional chambers need a two-digit code, since the address text reserves two characters for
// it.
const QList<Chamber> &chambers()
{
    using L = AddressLayout;
    // The use bits decide where a box may stand, and OnHold is combined with the storage bits so
    // that a held box still needs a chamber of its temperature. Company 1 has no HoldsAmbient
    // chamber, so its salted and ambient by-products stay in the default warehouse without one.
    // Positional rows leave the address word and count empty because the generator lays out their
    // grid itself.
    static const QList<Chamber> list = {
        {11, 1, 101, "CAMARA 01 - RESFRIADOS", HoldsChilled, L::Positional, "", 0},
        {12, 2, 101, "CAMARA 02 - ESTOCAGEM CONGELADOS", HoldsFrozen, L::Positional, "", 0},
        {13, 3, 101, "TUNEL DE CONGELAMENTO 03", HoldsFrozen, L::None, "", 0},
        {14, 4, 101, "CAMARA 04 - TENDAL", HoldsCarcasses, L::Named, "TRILHO", 12},
        {15, 5, 101, "CAMARA 05 - SEQUESTRO", OnHold | HoldsChilled | HoldsFrozen, L::None, "", 0},
        {16, 1, 102, "ANTECAMARA DE EXPEDICAO", HoldsChilled | HoldsFrozen, L::Named, "DOCA", 8},
        {17, 1, 103, "CAMARA A - TERCEIROS", HoldsFrozen, L::Named, "PORTA PALETE", 20},
        {21, 1, 201, "CAMARA 01 - RESFRIADOS", HoldsChilled, L::Named, "CORREDOR", 10},
        {22, 2, 201, "CAMARA 02 - CONGELADOS", HoldsFrozen, L::Positional, "", 0},
        {23, 3, 201, "CAMARA 03 - TENDAL", HoldsCarcasses, L::Named, "TRILHO", 8},
        {24, 4, 201, "CAMARA 04 - PRODUTOS BLOQUEADOS", OnHold | HoldsChilled | HoldsFrozen,
         L::None, "", 0},
        {25, 1, 202, "DEPOSITO DE SUBPRODUTOS", HoldsAmbient, L::None, "", 0},
        {26, 2, 202, "CAMARA DE SALGA DE COUROS", HoldsAmbient, L::Named, "PILHA", 6},
        {31, 1, 301, "CAMARA 01 - BOVINOS RESFRIADOS", HoldsChilled, L::Positional, "", 0},
        {32, 2, 301, "CAMARA 02 - CONGELADOS", HoldsFrozen, L::Positional, "", 0},
        {33, 3, 301, "CAMARA 03 - TENDAL BOVINOS", HoldsCarcasses, L::Named, "TRILHO", 10},
        {34, 4, 301, "CAMARA 04 - SUINOS RESFRIADOS", HoldsChilled, L::Named, "GAIOLA", 12},
        {35, 5, 301, "CAMARA 05 - TENDAL SUINOS", HoldsCarcasses, L::None, "", 0},
        {36, 1, 302, "CAMARA 06 - MIUDOS CONGELADOS", HoldsFrozen, L::None, "", 0},
        {37, 2, 302, "GALPAO DE SUBPRODUTOS", HoldsAmbient, L::None, "", 0},
        {41, 1, 401, "CAMARA FRIA 01", HoldsFrozen, L::Positional, "", 0},
        {42, 2, 401, "CAMARA FRIA 02", HoldsChilled | HoldsFrozen, L::Named, "PORTA PALETE", 24},
        {43, 3, 401, "CAMARA DE AVARIAS", OnHold | HoldsChilled | HoldsFrozen, L::None, "", 0},
        {44, 1, 402, "DOCA DE EXPEDICAO", HoldsChilled | HoldsFrozen, L::None, "", 0},
    };
    return list;
}

// Every code that lineOf returns must appear here, because the generator looks up the line's row
// id by that text and would get 0 for a missing one.
const QList<Line> &lines()
{
    static const QList<Line> list = {
        {"101", "BOVINOS RESFRIADOS"},   {"102", "BOVINOS CONGELADOS"},
        {"103", "BOVINOS EXPORTACAO"},   {"104", "MIUDOS BOVINOS"},
        {"105", "SUBPRODUTOS"},          {"106", "CARCACAS E QUARTOS"},
        {"201", "SUINOS RESFRIADOS"},    {"202", "SUINOS CONGELADOS"},
        {"203", "MIUDOS SUINOS"},        {"901", "LINHA DE TESTES (INATIVA)"},
    };
    return list;
}

// Groups refer to these codes in their second column, and a material takes its family from its
// group.
const QList<Named> &families()
{
    static const QList<Named> list = {
        {1, "CARNE BOVINA"}, {2, "CARNE SUINA"}, {3, "MIUDOS"}, {4, "SUBPRODUTOS"}};
    return list;
}

// A cut's group number must be found here, otherwise its material is stored with family 0.
const QList<Group> &groups()
{
    // The tens digit of a group code repeats its family, as in 31 and 32 for family 3, but the
    // code reads the family from the second column.
    static const QList<Group> list = {
        {11, 1, "TRASEIRO BOVINO"},       {12, 1, "DIANTEIRO BOVINO"},
        {13, 1, "PONTA DE AGULHA"},       {14, 1, "CARCACAS E QUARTOS BOVINOS"},
        {21, 2, "PERNIL"},                {22, 2, "LOMBO E CARRE"},
        {23, 2, "PALETA SUINA"},          {24, 2, "COSTELA E BARRIGA SUINA"},
        {25, 2, "CARCACAS SUINAS"},       {31, 3, "MIUDOS BOVINOS"},
        {32, 3, "MIUDOS SUINOS"},         {41, 4, "COUROS"},
        {42, 4, "GORDURAS"},              {43, 4, "FARINHAS E OSSOS"},
    };
    return list;
}

// Order has an effect. Product ids follow it, and the generator favours the low end of each class,
// so moving a cut up makes it more frequent. New rows in the middle also shift the ids of all
// later products.
const QList<Cut> &cuts()
{
    using S = Species;
    using T = Storage;
    // The flag after the qualifier makes the adjectives agree with the noun: COSTELA with JANELA,
    // feminine and beef, becomes "COSTELA BOVINA JANELA RESFRIADA". The class decides the
    // variants: CSO gives six products, CCO and MIU three, while SUB and carcass rows give one.
    // The last column is read for SUB rows, since the other classes have their storage set by the
    // variant.
    static const QList<Cut> list = {
        // Beef, boneless
        {"PICANHA", "", true, S::Beef, "CSO", 11, 18, 12, false, T::Chilled},
        {"ALCATRA", "", true, S::Beef, "CSO", 11, 22, 4, false, T::Chilled},
        {"MAMINHA", "", true, S::Beef, "CSO", 11, 18, 12, false, T::Chilled},
        {"CONTRA FILE", "", false, S::Beef, "CSO", 11, 25, 6, false, T::Chilled},
        {"FILE MIGNON", "", false, S::Beef, "CSO", 11, 20, 8, false, T::Chilled},
        {"COXAO MOLE", "", false, S::Beef, "CSO", 11, 27, 3, false, T::Chilled},
        {"COXAO DURO", "", false, S::Beef, "CSO", 11, 27, 3, false, T::Chilled},
        {"PATINHO", "", false, S::Beef, "CSO", 11, 26, 4, false, T::Chilled},
        {"LAGARTO", "", false, S::Beef, "CSO", 11, 24, 6, false, T::Chilled},
        {"MIOLO DA ALCATRA", "", false, S::Beef, "CSO", 11, 22, 6, false, T::Chilled},
        {"ARANHA", "", true, S::Beef, "CSO", 11, 16, 20, false, T::Chilled},
        {"CAPA DE FILE", "", true, S::Beef, "CSO", 11, 20, 8, false, T::Chilled},
        {"MUSCULO TRASEIRO", "", false, S::Beef, "CSO", 11, 24, 8, false, T::Chilled},
        {"BANANINHA", "", true, S::Beef, "CSO", 13, 15, 20, false, T::Chilled},
        {"FRALDINHA", "", true, S::Beef, "CSO", 13, 18, 10, false, T::Chilled},
        {"ACEM", "", false, S::Beef, "CSO", 12, 27, 4, false, T::Chilled},
        {"PALETA", "", true, S::Beef, "CSO", 12, 27, 3, false, T::Chilled},
        {"PEITO", "", false, S::Beef, "CSO", 12, 25, 4, false, T::Chilled},
        {"MUSCULO DIANTEIRO", "", false, S::Beef, "CSO", 12, 24, 8, false, T::Chilled},
        {"CUPIM", "", false, S::Beef, "CSO", 12, 20, 6, false, T::Chilled},
        {"PESCOCO", "", false, S::Beef, "CSO", 12, 26, 4, false, T::Chilled},
        {"MIOLO DA PALETA", "", false, S::Beef, "CSO", 12, 24, 6, false, T::Chilled},
        {"RETALHO", "", false, S::Beef, "CSO", 12, 25, 1, false, T::Chilled},
        // Beef, bone-in
        {"COSTELA", "", true, S::Beef, "CCO", 13, 28, 4, false, T::Chilled},
        {"COSTELA", "JANELA", true, S::Beef, "CCO", 13, 26, 3, false, T::Chilled},
        {"OSSOBUCO", "", false, S::Beef, "CCO", 11, 20, 16, false, T::Chilled},
        {"T-BONE", "", false, S::Beef, "CCO", 11, 18, 20, false, T::Chilled},
        {"QUARTO TRASEIRO", "", false, S::Beef, "CCO", 14, 75, 1, true, T::Chilled},
        {"QUARTO DIANTEIRO", "", false, S::Beef, "CCO", 14, 65, 1, true, T::Chilled},
        {"PONTA DE AGULHA", "", true, S::Beef, "CCO", 14, 40, 1, true, T::Chilled},
        // Beef offal
        {"FIGADO", "", false, S::Beef, "MIU", 31, 20, 4, false, T::Chilled},
        {"CORACAO", "", false, S::Beef, "MIU", 31, 20, 10, false, T::Chilled},
        {"LINGUA", "", true, S::Beef, "MIU", 31, 20, 12, false, T::Chilled},
        {"RABADA", "", true, S::Beef, "MIU", 31, 18, 12, false, T::Chilled},
        {"RIM", "", false, S::Beef, "MIU", 31, 18, 20, false, T::Chilled},
        {"BUCHO", "", false, S::Beef, "MIU", 31, 20, 6, false, T::Chilled},
        {"MOCOTO", "", false, S::Beef, "MIU", 31, 20, 8, false, T::Chilled},
        {"TENDAO", "", false, S::Beef, "MIU", 31, 20, 20, false, T::Chilled},
        {"BOCHECHA", "", true, S::Beef, "MIU", 31, 18, 24, false, T::Chilled},
        {"DIAFRAGMA", "", false, S::Beef, "MIU", 31, 18, 10, false, T::Chilled},
        // Beef by-products
        {"SEBO", "INDUSTRIAL", false, S::Beef, "SUB", 42, 25, 1, false, T::Ambient},
        {"COURO", "", false, S::Beef, "SUB", 41, 30, 1, false, T::Salted},
        {"FARINHA DE CARNE E OSSO", "", true, S::Beef, "SUB", 43, 50, 1, false, T::Ambient},
        {"OSSO", "", false, S::Beef, "SUB", 43, 30, 1, false, T::Frozen},
        {"GORDURA", "", true, S::Beef, "SUB", 42, 25, 1, false, T::Frozen},
        // Pork, boneless
        {"LOMBO", "", false, S::Pork, "CSO", 22, 22, 6, false, T::Chilled},
        {"PERNIL", "DESOSSADO", false, S::Pork, "CSO", 21, 25, 3, false, T::Chilled},
        {"PALETA", "DESOSSADA", true, S::Pork, "CSO", 23, 24, 3, false, T::Chilled},
        {"FILE MIGNON", "", false, S::Pork, "CSO", 22, 15, 10, false, T::Chilled},
        {"COPA LOMBO", "", true, S::Pork, "CSO", 22, 20, 6, false, T::Chilled},
        {"SOBREPALETA", "", true, S::Pork, "CSO", 23, 20, 6, false, T::Chilled},
        // Pork, bone-in
        {"COSTELA", "", true, S::Pork, "CCO", 24, 20, 6, false, T::Chilled},
        {"CARRE", "", false, S::Pork, "CCO", 22, 22, 8, false, T::Chilled},
        {"BISTECA", "", true, S::Pork, "CCO", 22, 18, 20, false, T::Chilled},
        {"PERNIL", "COM OSSO", false, S::Pork, "CCO", 21, 28, 3, false, T::Chilled},
        {"MEIA CARCACA", "", true, S::Pork, "CCO", 25, 45, 1, true, T::Chilled},
        // Pork offal and by-products
        {"PE", "", false, S::Pork, "MIU", 32, 20, 30, false, T::Chilled},
        {"ORELHA", "", true, S::Pork, "MIU", 32, 15, 40, false, T::Chilled},
        {"RABO", "", false, S::Pork, "MIU", 32, 15, 40, false, T::Chilled},
        {"FIGADO", "", false, S::Pork, "MIU", 32, 18, 6, false, T::Chilled},
        {"TOUCINHO", "", false, S::Pork, "SUB", 42, 25, 4, false, T::Frozen},
        {"BANHA", "", true, S::Pork, "SUB", 42, 20, 1, false, T::Ambient},
    };
    return list;
}

// The ids come from the Storage enum, the same values that product rows store, so the two cannot
// drift apart.
const QList<Named> &storages()
{
    static const QList<Named> list = {
        {int(Storage::Chilled), "RESFRIADO"},
        {int(Storage::Frozen), "CONGELADO"},
        {int(Storage::Salted), "SALGADO"},
        {int(Storage::Ambient), "TEMPERATURA AMBIENTE"},
    };
    return list;
}

// The generator picks movement codes from its own literal lists, so each code used there needs a
// row in this table.
const QList<std::pair<const char *, const char *>> &movementSpecies()
{
    static const QList<std::pair<const char *, const char *>> list = {
        {"PRD", "PRODUCAO"},
        {"TRE", "TRANSFERENCIA ENTRE UNIDADES"},
        {"DEV", "DEVOLUCAO DE CLIENTE"},
        {"REP", "REPROCESSO"},
        {"REE", "REEMBALAGEM"},
        {"AJE", "AJUSTE DE INVENTARIO (ENTRADA)"},
    };
    return list;
}

// The first number is the line's code, not its row id. The generator numbers the rows 1 to 4 by
// position, and nomenclatures refer to that position.
const QList<Named> &slaughterLines()
{
    // The three beef lines must stay first: the generator draws beef lines as 1 to 3 and expects
    // pork on 4.
    static const QList<Named> list = {
        {10, "EXPORTACAO UNIAO EUROPEIA"},
        {20, "MERCADO INTERNO"},
        {30, "EXPORTACAO CHINA"},
        {40, "ABATE DE SUINOS"},
    };
    return list;
}

// Row ids are counted by position, so code 11 gets id 6; the generator therefore keeps a map from
// code to id.
const QList<Nomenclature> &nomenclatures()
{
    // The fourth column is the position of a slaughter line: 3 means "EXPORTACAO CHINA", whose
    // code is 30. Shares add up to 1 within each species, and each species needs at least one row,
    // since one is drawn for every slaughtered animal.
    static const QList<Nomenclature> list = {
        {1, "BOI INTEIRO", Species::Beef, 1, 0.33},
        {2, "BOI CASTRADO", Species::Beef, 3, 0.22},
        {3, "NOVILHA", Species::Beef, 2, 0.17},
        {4, "VACA", Species::Beef, 2, 0.23},
        {5, "TOURO", Species::Beef, 2, 0.05},
        {11, "SUINO TERMINADO", Species::Pork, 4, 0.90},
        {12, "MATRIZ SUINA DE DESCARTE", Species::Pork, 4, 0.10},
    };
    return list;
}

// The order generator reads the shares of exactly five rows by index, so adding or removing a
// destination also means changing that list of weights.
const QList<Destination> &destinations()
{
    // A null pattern is stored as null and stands for the default lot pattern. The last flag
    // decides which customers can be the buyer.
    static const QList<Destination> list = {
        {1, "MERCADO INTERNO", "DDMMAA-SS", 0.50, false},
        {2, "CHINA", "AAAAMMDD-PPPPP-SSS", 0.20, true},
        {3, "UNIAO EUROPEIA", "AAMMDD/PPPPPP/SS", 0.15, true},
        {4, "ORIENTE MEDIO - HALAL", "DD.MM.AAAA-S", 0.10, true},
        {5, "CHILE", nullptr, 0.05, true},
    };
    return list;
}

// Both kinds of customer must be present, because an order draws its buyer from the names whose
// importer flag equals the destination's export flag and that selection must not be empty.
const QList<Customer> &customers()
{
    static const QList<Customer> list = {
        {"SUPERMERCADOS BOA COMPRA LTDA", false},
        {"DISTRIBUIDORA DE CARNES ALVORADA LTDA", false},
        {"ATACADISTA SERRA AZUL S.A.", false},
        {"CHURRASCARIA BRASA NOBRE LTDA", false},
        {"REDE DE ACOUGUES BOI DE OURO", false},
        {"RESTAURANTE INDUSTRIAL NUTRIR BEM", false},
        {"COMERCIAL DE ALIMENTOS SAO JORGE LTDA", false},
        {"CASA DE CARNES PRIMAVERA", false},
        {"MERCEARIA E ACOUGUE DOIS IRMAOS", false},
        {"COZINHA INDUSTRIAL SABOR DE CASA", false},
        {"SHANGHAI GOLDEN BRIDGE FOODS CO. LTD", true},
        {"QINGDAO OCEAN STAR TRADING CO.", true},
        {"ROTTERDAM FINE MEATS B.V.", true},
        {"HAMBURG NORDFLEISCH HANDEL GMBH", true},
        {"DUBAI AL NOOR FOODSTUFF TRADING LLC", true},
        {"JEDDAH GREEN VALLEY FOODS", true},
        {"SANTIAGO CARNES DEL PACIFICO SPA", true},
    };
    return list;
}

// Drawn with equal chance for each cattle purchase, so the list must not be empty; a name entered
// twice would come up twice as often.
const QList<const char *> &farms()
{
    static const QList<const char *> list = {
        "FAZENDA SANTA LUZIA",      "FAZENDA BOA ESPERANCA",  "FAZENDA TRES MARIAS",
        "FAZENDA SAO JOAO",         "FAZENDA RECANTO VERDE",  "ESTANCIA DO SALSO",
        "GRANJA VALE DO TAQUARI",   "GRANJA BOM RETIRO",      "FAZENDA PONTE ALTA",
        "FAZENDA CAPAO BONITO",
    };
    return list;
}

// Words are matched as case-sensitive substrings of the finished product description, so they must
// be written as the generator composes it, with the species after the noun.
const QList<Mix> &mixes()
{
    // The species word keeps near matches out: "PE SUINO" finds the pork foot, while "PE" alone
    // would also find PEITO and PESCOCO. "ALCATRA" deliberately broad as a substring also brings
    // in MIOLO DA ALCATRA. The last mix has no words and stays without items.
    static const QList<Mix> list = {
        {1, "MIX CHURRASCO PREMIUM", {"PICANHA", "MAMINHA", "FRALDINHA", "CUPIM", "COSTELA BOVINA"}},
        {2, "MIX CORTES NOBRES", {"FILE MIGNON BOVINO", "CONTRA FILE", "ALCATRA", "PICANHA"}},
        {3, "MIX EXPORTACAO CHINA", {"BUCHO", "TENDAO", "MOCOTO", "RABADA", "PE SUINO", "ORELHA"}},
        {4, "MIX VAREJO SUINOS", {"LOMBO", "BISTECA", "COSTELA SUINA", "PERNIL SUINO"}},
        {5, "MIX MIUDOS BOVINOS", {"FIGADO BOVINO", "CORACAO", "LINGUA", "RIM BOVINO"}},
        {6, "MIX INDUSTRIA", {"ACEM", "PEITO", "MUSCULO", "RETALHO", "PESCOCO"}},
        {7, "MIX SUBPRODUTOS", {"SEBO", "COURO", "FARINHA", "OSSO BOVINO", "GORDURA", "BANHA"}},
        {8, "MIX FESTAS DE FIM DE ANO - EM CADASTRAMENTO", {}},
    };
    return list;
}

// Tests run from the most specific to the most general, and the first match wins, so their order
// is part of the result.
const char *lineOf(const Cut &cut, Storage storage, bool exportPacking)
{
    // Wrapped so that the comparisons below compare text rather than pointers.
    const QByteArray productClass(cut.productClass);
    if (cut.carcass)
        return "106";
    // Carcass cuts have class CCO and would otherwise fall through to the ordinary beef or pork
    // lines, which is why they are tested first.
    if (productClass == "SUB")
        return "105";
    if (productClass == "MIU")
        return cut.species == Species::Beef ? "104" : "203";
    // Species is tested before the export packing, so a frozen pork export product goes to 202 and
    // 103 is left to beef.
    if (cut.species == Species::Pork)
        return storage == Storage::Chilled ? "201" : "202";
    if (exportPacking)
        return "103";
    // By-products have already returned, so what arrives here is chilled or frozen beef for the
    // home market.
    return storage == Storage::Chilled ? "101" : "102";
}

} // namespace vorna::demo::catalog
