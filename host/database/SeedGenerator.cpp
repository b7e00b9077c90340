/*
 * Fills a new SQLite file with a plant's master data and a chosen number of boxes, then puts it in
 * place of the target. The entry point validates the options and builds under a temporary name;
 * the build creates the tables, runs the plant builder inside one transaction, and adds indexes
 * and statistics afterwards. The builder writes master data first, then takes each box through a
 * fixed chain of choices, and creates tables, items, pallets and slaughter records when a box
 * first needs them. Choices draw from one random stream, so an added or moved draw changes the
 * rows that follow. Dates are day numbers with the time as a fraction.
 */
#include "host/database/SeedGenerator.h"

#include "host/database/CompanyLogo.h"
#include "host/database/DemoSchema.h"
#include "host/database/HostFunctions.h"
#include "host/database/Random.h"
#include "host/database/SeedCatalog.h"
#include "platform/db/Error.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteStatement.h"
#include "platform/files/SystemReason.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vorna::demo {

namespace {

using namespace catalog;

// Production dates go back two years.
constexpr int kRecentDays = 365;
// The base-date check of the report looks for unrecorded departures this far back.
constexpr int kBaseDateWindow = 100;
// Boxes on one pallet.
constexpr int kPalletBoxes = 40;

// Where each part sits in a positional address description, for the chamber's
// POSICAO_* and TAMANHO_* columns: "CAM11 RUA A COL 03 NIV 2 AP 01".
struct AddressPart
{
    // Counted from 1: in "CAM11 RUA A", the C is character 1 and the street letter is character
    // 11.
    int position;
    int length;
};
// These positions must match the text that addAddresses composes; changing a word or a width there
// means recounting here. In the sample, position 17 with length 2 reads "03".
constexpr AddressPart kChamberPart{4, 2};
constexpr AddressPart kStreetPart{11, 1};
constexpr AddressPart kColumnPart{17, 2};
constexpr AddressPart kLevelPart{24, 1};
constexpr AddressPart kApartmentPart{29, 2};
// Gives 4 x 8 x 4 x 2 = 256 addresses in each positional chamber. Levels must stay below 10 and
// streets within one letter, as both parts are one character long.
constexpr int kStreets = 4, kColumns = 8, kLevels = 4, kApartments = 2;

// Pads but does not cut: 7 gives "07" and 123 gives "123", so callers that need a fixed width must
// limit the number first.
QString twoDigits(qint64 n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// Takes a whole day number and a QDate format, in which MM is the month.
QString dateText(int day, const char *format)
{
    return text::fromDays(day).date().toString(QString::fromLatin1(format));
}

// An INSERT, run with its values by execute(values...).
using Insert = db::sqlite::SqliteStatement;

// One sellable variant of a cut. The cut pointer leads into the static catalogue, and the line
// code is kept as text because item traceability codes are built from it.
struct Product
{
    qint64 id;
    const Cut *cut;
    Storage storage;
    QString description;
    QString lineCode;
    int shelfLife;
};

// A chamber with its row id, which is its position in the list plus one and differs from the
// catalogue code.
struct ChamberPlan
{
    qint64 id;
    const Chamber *chamber;
    std::vector<qint64> addresses; // active ones
};

// What a company can make, store and sell, worked out once so that each box needs only a draw.
// Product lists hold indexes into m_products, not product ids.
struct CompanyPlan
{
    const Company *company;
    std::vector<const Warehouse *> warehouses; // active ones, the default first
    std::vector<int> products[4];              // by class: CSO, CCO, MIU, SUB
    // These indexes also appear in the CCO list, so a carcass cut can be drawn either for a "G"
    // tag or for an ordinary label.
    std::vector<int> carcasses;
    std::vector<qint64> orders;
    // Starts at the company code times 100,000,000, so the first box of company 2 is 200000001 and
    // the ranges stay apart for up to 99,999,999 boxes.
    qint64 lastBoxNumber;
};

// Shared by all boxes of one product, company and day.
struct ItemPlan
{
    qint64 id;
    // Empty means planned without an order; 0 is a real order row, the one for stock production.
    std::optional<qint64> order;
    qint64 preLabel = 0; // made through a separation lot when not 0
};

// One production table per company and day. The item count feeds the traceability sequence and the
// rotation over the separation lots.
struct TablePlan
{
    qint64 id;
    int items = 0;
    std::vector<qint64> separationLots;
};

// Id 0 marks an entry that the hash has just created and for which no pallet has been opened yet.
struct PalletPlan
{
    qint64 id = 0;
    int boxes = 0;
    std::optional<qint64> address;
};

// One label being made.
struct Box
{
    // Not const, because inserting the box advances the company's box number.
    CompanyPlan *company;
    const Product *product;
    bool carcassTag; // "G" label
    int day;         // production day
    double produced;
    double labelled;
    bool cancelled = false;
    bool shipped = false;
    bool blocked = false;
    bool entryReleased = true;
    bool exitReleased = false;
    // Empty for a box in stock, and also for one that left without its departure being recorded,
    // so it cannot replace the shipped flag.
    std::optional<double> departure;
    const Warehouse *warehouse = nullptr;
    const ChamberPlan *chamber = nullptr;
    std::optional<qint64> address;
    std::optional<qint64> pallet;
    std::optional<ItemPlan> item;
    std::optional<qint64> table;
    // Empty means no contract, while 0 points to the stock-production order.
    std::optional<qint64> order;
};

// Packs three numbers into one hash key. Keys stay distinct as long as a is below 2^16 and b and c
// are non-negative and below 2^24; a larger value would spill into its neighbour's bits.
quint64 key(quint64 a, quint64 b, quint64 c)
{
    return (a << 48) ^ (b << 24) ^ c;
}

// The order must match CompanyPlan::products, the class weights in chooseProduct and the literal 3
// for SUB in planCompanies. An unknown class gives -1, which must not be used as an index.
int classIndex(const char *productClass)
{
    static const QList<QByteArray> classes = {"CSO", "CCO", "MIU", "SUB"};
    return int(classes.indexOf(QByteArray(productClass)));
}

// Returns a single bit for the kind of chamber the box needs. Carcasses come first because their
// storage is also Chilled; salted goods fall to the default and share the ambient chambers.
unsigned chamberUseOf(const Box &box)
{
    if (box.carcassTag || box.product->cut->carcass)
        return HoldsCarcasses;
    switch (box.product->storage) {
    case Storage::Chilled:
        return HoldsChilled;
    case Storage::Frozen:
        return HoldsFrozen;
    default:
        return HoldsAmbient;
    }
}

// Mean days a box waits in stock before it ships.
double meanDaysInStock(const Box &box)
{
    // Carcasses are chilled products, so without this test they would get the 8 days of chilled
    // boxes.
    if (chamberUseOf(box) == HoldsCarcasses)
        return 3;
    switch (box.product->storage) {
    case Storage::Chilled:
        return 8;
    case Storage::Frozen:
        return 120;
    case Storage::Salted:
        return 35;
    default:
        return 25;
    }
}

// Generates one plant per instance: counters, caches and plans carry over from step to step, so
// build() is meant to run once. The tables must exist beforehand, and the connection belongs to
// the caller.
class PlantBuilder
{
public:
    PlantBuilder(sqlite3 *db, const SeedOptions &options, double now);
    SeedSummary build();

private:
    // Master data, in the order build() adds it.
    void addCompanies();
    void addWarehousesAndChambers();
    void addAddresses(ChamberPlan &plan);
    void addProductCatalogue();
    void addProduct(const Cut &cut, Storage storage, const char *suffix, bool exportPacking);
    void addMixes();
    void addSlaughterReferences();
    void planCompanies();
    void addOrders();

    // One box, step by step.
    void makeBox(qint64 id);
    void chooseProduct(Box &box);
    void setDates(Box &box);
    void setProductionTable(Box &box);
    void chooseWarehouse(Box &box);
    void setMovement(Box &box);
    void placeInChamber(Box &box);
    void insertBox(qint64 id, const Box &box);
    void addQuartering(qint64 boxId, const Box &box);

    // Rows made when the first box needs them.
    TablePlan &tableFor(const CompanyPlan &company, int day);
    ItemPlan itemFor(const Box &box, TablePlan &table);
    const PalletPlan &palletFor(const Box &box);
    const std::vector<qint64> &recordsOf(const CompanyPlan &company, Species species, int day);
    qint64 addSlaughterRecord(qint64 lot, Species species, int day, int sequence);

    const Nomenclature &pickNomenclature(Species species);
    std::optional<qint64> nomenclatureOf(Species species);
    qint64 anyOrderOf(const CompanyPlan &company);
    qint64 anyAddressOf(const ChamberPlan &chamber);
    qint64 sifOf(const Box &box);
    const char *movementSpeciesOf(const Box &box);

    sqlite3 *m_db;
    SeedOptions m_options;
    // The single source of chance for the whole build. Conditions that short-circuit before a draw
    // also affect the sequence, so even reordering an && changes later rows.
    Random m_random;
    double m_now;
    // The whole-day part of m_now; production days are counted back from it.
    int m_today;

    // Boxes point into this list and company plans index it, so it must be complete before the
    // first box is made.
    std::vector<Product> m_products;
    std::vector<ChamberPlan> m_chambers;
    std::vector<CompanyPlan> m_companies;
    // Runs parallel to m_companies, with the weight at the same index.
    std::vector<double> m_companyShares;
    QHash<QByteArray, qint64> m_lineIds;
    QHash<QByteArray, int> m_productsPerLine;
    QHash<int, qint64> m_nomenclatureIds; // by code

    // Keyed by company and day.
    QHash<quint64, TablePlan> m_tables;
    // Keyed by company, day and product.
    QHash<quint64, ItemPlan> m_items;
    // Keyed by company, slaughter day and species; the value holds the record ids of that day.
    QHash<quint64, std::vector<qint64>> m_slaughterDays;
    // Keyed by chamber row id, day and product; an entry holds the pallet being filled, not the
    // full ones before it.
    QHash<quint64, PalletPlan> m_pallets;
    qint64 m_lastAddressCode = 1000;
    qint64 m_lastPallet = 700000;
    // Counters hold the last id used and are incremented before use, so the first row gets 1.
    qint64 m_lastTable = 0, m_lastItem = 0, m_lastSeparationLot = 0, m_lastPreLabel = 0;
    qint64 m_lastCattleOrder = 0, m_lastSlaughterLot = 0, m_lastRecord = 0;
    qint64 m_lastQuartering = 0, m_lastAutomatic = 0;

    // Kept for the whole build because they run once per product, box or related row, unlike the
    // local statements used for master data.
    Insert m_insertMaterial;
    Insert m_insertProduct;
    Insert m_insertBox;
    Insert m_insertQuartering;
    Insert m_insertAutomatic;
    Insert m_insertTable;
    Insert m_insertItem;
    Insert m_insertSeparationLot;
    Insert m_insertPreLabel;
    Insert m_insertCattleOrder;
    Insert m_insertSlaughterLot;
    Insert m_insertRecord;
};

// Apart from the box insert, which names its 25 columns, these statements name none, so their
// values must follow the column order of the created tables. The box insert must match the
// argument order in insertBox.
PlantBuilder::PlantBuilder(sqlite3 *db, const SeedOptions &options, double now)
    : m_db(db)
    , m_options(options)
    , m_random(options.seed)
    , m_now(now)
    , m_today(int(std::floor(now)))
    , m_insertMaterial(db, "INSERT INTO \"VORNA_MAT.MATERIAL\" VALUES (?, ?, ?, ?, 'KG')")
    , m_insertProduct(db, "INSERT INTO \"VORNA_VEN.PRODUTO\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
    , m_insertBox(db, "INSERT INTO \"VORNA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, TIPO_ETIQUETA, "
                      "NUMERO_CAIXA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, ID_CAMARA, "
                      "ID_ENDERECO_ALMOXARIFADO, ID_PALLET, ID_ORDEM_VENDA, ID_TABELA_PCP, "
                      "ID_ITEM_TABELA_PCP, ID_NOMENCLATURA_ABATE, CODIGO_SIF, ESPECIE_MOVIMENTO, "
                      "PESO, QUANTIDADE, DATA_PRODUCAO, DATA_ETIQUETA, DATA_VALIDADE, "
                      "DATA_MOVIMENTACAO_SAIDA, CANCELADO, EXPEDIDO, BLOQUEADO, LIBERADO_ENTRADA, "
                      "LIBERADO_SAIDA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                      "?, ?, ?, ?, ?, ?, ?, ?)")
    , m_insertQuartering(db, "INSERT INTO \"VORNA_PCP.QUARTEIO\" VALUES (?, ?, ?, ?)")
    , m_insertAutomatic(db, "INSERT INTO \"VORNA_PCP.PRODUCAO_AUTOMATICA\" VALUES (?, ?, ?, ?)")
    , m_insertTable(db, "INSERT INTO \"VORNA_PCP.TABELA_PCP\" VALUES (?, ?, ?, ?)")
    , m_insertItem(db, "INSERT INTO \"VORNA_PCP.ITEM_TABELA_PCP\" VALUES (?, ?, ?, ?, ?, ?)")
    , m_insertSeparationLot(db, "INSERT INTO \"VORNA_PCP.LOTE_SEPARACAO\" VALUES (?, ?, ?, ?)")
    , m_insertPreLabel(db, "INSERT INTO \"VORNA_PCP.PRE_ETIQUETA\" VALUES (?, ?, ?, ?, ?)")
    , m_insertCattleOrder(db, "INSERT INTO \"VORNA_PEC.ORDEM_COMPRA_GADO\" VALUES (?, ?, ?, ?, ?, ?)")
    , m_insertSlaughterLot(db, "INSERT INTO \"VORNA_PEC.LOTE_ABATE\" VALUES (?, ?, ?, ?, ?, ?)")
    , m_insertRecord(db, "INSERT INTO \"VORNA_PEC.REGISTRO_ABATE\" VALUES (?, ?, ?, ?, ?, ?, ?, "
                         "?, ?, ?)")
{
}

// The order is required: mixes search the finished products, company plans index them, orders
// attach to the plans, and boxes draw from everything before. With 0 boxes the master data and
// orders are still written.
SeedSummary PlantBuilder::build()
{
    addCompanies();
    addWarehousesAndChambers();
    addProductCatalogue();
    addMixes();
    addSlaughterReferences();
    planCompanies();
    addOrders();
    for (qint64 id = 1; id <= m_options.boxes; ++id)
        makeBox(id);
    // Counts the orders held in the company plans, so the shared order 0 is left out. The last
    // record id serves as the number of slaughter records because that counter starts at 0.
    qint64 orders = 0;
    for (const CompanyPlan &plan : m_companies)
        orders += qint64(plan.orders.size());
    return {m_options.boxes, qint64(m_products.size()), orders, m_lastRecord};
}

//------------------------------------------------------------------------------------------
// Master data

void PlantBuilder::addCompanies()
{
    Insert company(m_db, "INSERT INTO \"VORNA_FIS.EMPRESA\" VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    Insert production(m_db, "INSERT INTO \"VORNA_PCP.PARAMETROS\" VALUES (?, ?, ?)");
    for (const Company &c : companies()) {
        // Left null when the catalogue gives colour 0, so the company row has no logo.
        std::optional<QByteArray> logo;
        if (c.logoColor)
            logo = companyLogoBmp(c.logoColor);
        company.execute(c.code, c.legalName, c.tradeName, c.cnpj, c.city, c.state,
                        c.sessionDefault ? 1 : 0, logo);
        std::optional<QString> mask;
        // An empty catalogue mask becomes null instead of an empty text.
        if (*c.traceabilityMask)
            mask = QString::fromLatin1(c.traceabilityMask);
        production.execute(c.code, c.printsLot ? 1 : 0, mask);
    }
    // A trainee who may not see the cooperative's figures.
    Insert permission(m_db, "INSERT INTO \"VORNA.USUARIO_EMPRESA\" VALUES (?, ?, ?)");
    permission.execute("ESTAGIARIO", 3, 0);
}

void PlantBuilder::addWarehousesAndChambers()
{
    Insert warehouse(m_db, "INSERT INTO \"VORNA_MAT.ALMOXARIFADO\" VALUES (?, ?, ?, ?)");
    Insert sales(m_db, "INSERT INTO \"VORNA_VEN.PARAMETROS\" VALUES (?, ?)");
    for (const Warehouse &w : warehouses()) {
        warehouse.execute(w.code, w.company, w.name, w.active ? 1 : 0);
        // Writes one sales parameter row per company, provided that the catalogue marks one
        // default warehouse for each.
        if (w.companyDefault)
            sales.execute(w.company, w.code);
    }
    Insert chamber(m_db, "INSERT INTO \"VORNA_MAT.CAMARA\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                         "?, ?, ?, ?, ?, ?, ?)");
    for (const Chamber &c : chambers()) {
        ChamberPlan plan{qint64(m_chambers.size() + 1), &c, {}};
        // Null, not 0, for ordinary chambers.
        const std::optional<int> notForSale = (c.uses & OnHold) ? std::optional<int>(1)
                                                                : std::nullopt;
        // Positional chambers store five pairs of position and length that tell where each part
        // sits in the address text; the others get ten nulls.
        if (c.layout == AddressLayout::Positional)
            chamber.execute(plan.id, c.code, c.number, c.name, c.warehouse, notForSale,
                            kChamberPart.position, kChamberPart.length, kStreetPart.position,
                            kStreetPart.length, kColumnPart.position, kColumnPart.length,
                            kLevelPart.position, kLevelPart.length, kApartmentPart.position,
                            kApartmentPart.length);
        else
            chamber.execute(plan.id, c.code, c.number, c.name, c.warehouse, notForSale,
                            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        m_chambers.push_back(plan);
    }
    // Runs after the list is complete, on the stored plans: the one in the loop above was copied
    // into the list, and adding active addresses to that copy would lose them.
    for (ChamberPlan &plan : m_chambers)
        addAddresses(plan);
}

// Composes the descriptions first and inserts them afterwards, so both layouts share the same code
// for numbering and for the active flag. A chamber without a layout gets no rows.
void PlantBuilder::addAddresses(ChamberPlan &plan)
{
    const Chamber &c = *plan.chamber;
    Insert address(m_db, "INSERT INTO \"VORNA_MAT.ENDERECO_ALMOXARIFADO\" "
                         "(CODIGO_ALMOXARIFADO, ID_CAMARA, BUSCA, DESCRICAO, ATIVO) "
                         "VALUES (?, ?, ?, ?, ?)");
    QStringList descriptions;
    if (c.layout == AddressLayout::Positional) {
        // Chamber 11, second street, column 3, level 2, apartment 1 gives "CAM11 RUA B COL 03 NIV
        // 2 AP 01". The widths here must agree with the AddressPart constants.
        for (int street = 0; street < kStreets; ++street)
            for (int column = 1; column <= kColumns; ++column)
                for (int level = 1; level <= kLevels; ++level)
                    for (int apartment = 1; apartment <= kApartments; ++apartment)
                        descriptions << QStringLiteral("CAM%1 RUA %2 COL %3 NIV %4 AP %5")
                                            .arg(twoDigits(c.code), QChar(u'A' + street),
                                                 twoDigits(column), QString::number(level),
                                                 twoDigits(apartment));
    } else if (c.layout == AddressLayout::Named) {
        for (int n = 1; n <= c.addressCount; ++n)
            descriptions << QStringLiteral("%1 %2").arg(QString::fromLatin1(c.addressName),
                                                        twoDigits(n));
    }
    for (const QString &description : std::as_const(descriptions)) {
        // About 3% of the addresses are inactive: they are stored, but left out of the plan so
        // that no box is put there.
        const bool active = !m_random.chance(0.03);
        address.execute(c.warehouse, plan.id, ++m_lastAddressCode, description, active ? 1 : 0);
        // Must be read straight after the insert, since the next insert on the connection replaces
        // the value.
        if (active)
            plan.addresses.push_back(sqlite3_last_insert_rowid(m_db));
    }
}

// Composes noun, species, qualifier, storage and suffix in that order, with adjectives in the
// noun's gender: PERNIL with DESOSSADO, chilled and vacuum-packed, is "PERNIL SUINO DESOSSADO
// RESFRIADO - VACUO". Ambient goods get no storage word. Mix words are matched against this text.
QString productDescription(const Cut &cut, Storage storage, const char *suffix)
{
    const bool f = cut.feminine;
    QString name = QString::fromLatin1(cut.name) + u' ';
    if (cut.species == Species::Beef)
        name += QLatin1String(f ? "BOVINA" : "BOVINO");
    else
        name += QLatin1String(f ? "SUINA" : "SUINO");
    if (*cut.qualifier)
        name += u' ' + QString::fromLatin1(cut.qualifier);
    switch (storage) {
    case Storage::Chilled:
        name += QLatin1String(f ? " RESFRIADA" : " RESFRIADO");
        break;
    case Storage::Frozen:
        name += QLatin1String(f ? " CONGELADA" : " CONGELADO");
        break;
    case Storage::Salted:
        name += QLatin1String(f ? " SALGADA" : " SALGADO");
        break;
    case Storage::Ambient:
        break;
    }
    return name + QString::fromLatin1(suffix);
}

// The first matching rule wins. Chilled offal gets 15 days whatever its packing, chilled cuts 45
// or 90 in vacuum, frozen goods 365 or 540 for export, and salted or ambient goods 180.
int shelfLifeDays(const Cut &cut, Storage storage, const char *suffix, bool exportPacking)
{
    if (cut.carcass)
        return 10;
    if (storage == Storage::Chilled) {
        if (QByteArray(cut.productClass) == "MIU")
            return 15;
        // The packing is recognised by the suffix text, so renaming " - VACUO" would shorten the
        // shelf life to 45 days.
        return QByteArray(suffix).contains("VACUO") ? 90 : 45;
    }
    if (storage == Storage::Frozen)
        return exportPacking ? 540 : 365;
    return 180;
}

void PlantBuilder::addProductCatalogue()
{
    // Lines must be added before any product, because addProduct looks up their ids in m_lineIds.
    Insert line(m_db, "INSERT INTO \"VORNA_VEN.LINHA\" VALUES (?, ?, ?)");
    for (const Line &l : lines()) {
        const qint64 id = qint64(m_lineIds.size() + 1);
        line.execute(id, l.code, l.description);
        m_lineIds.insert(QByteArray(l.code), id);
    }
    Insert family(m_db, "INSERT INTO \"VORNA_MAT.FAMILIA\" VALUES (?, ?)");
    for (const Named &f : families())
        family.execute(f.code, f.name);
    Insert group(m_db, "INSERT INTO \"VORNA_MAT.GRUPO\" VALUES (?, ?, ?)");
    for (const Group &g : groups())
        group.execute(g.code, g.family, g.name);
    Insert storage(m_db, "INSERT INTO \"VORNA_VEN.TIPO_CONSERVACAO\" VALUES (?, ?)");
    for (const Named &s : storages())
        storage.execute(s.code, s.name);

    // Expands each cut into its variants. The order of the addProduct calls determines product ids
    // and the counters inside the product codes.
    for (const Cut &cut : cuts()) {
        const QByteArray productClass(cut.productClass);
        if (cut.carcass) {
            addProduct(cut, Storage::Chilled, "", false);
        } else if (productClass == "SUB") {
            addProduct(cut, cut.ownStorage, "", false);
        } else {
            addProduct(cut, Storage::Chilled, "", false);
            if (productClass == "CSO") {
                addProduct(cut, Storage::Chilled, " - VACUO", false);
                addProduct(cut, Storage::Chilled, " - CX 10 KG", false);
            }
            addProduct(cut, Storage::Frozen, "", false);
            if (productClass == "CSO")
                addProduct(cut, Storage::Frozen, " - CX 10 KG", false);
            addProduct(cut, Storage::Frozen, " - EXPORTACAO", true);
        }
    }
}

void PlantBuilder::addProduct(const Cut &cut, Storage storage, const char *suffix,
                              bool exportPacking)
{
    const QByteArray lineCode(lineOf(cut, storage, exportPacking));
    // The hash starts a new line at 0, so its first product gets 1. Codes stay distinct while a
    // line has at most 999 products; beyond that they would run into the next line's thousands.
    const int counter = ++m_productsPerLine[lineCode];
    const qint64 id = qint64(m_products.size() + 1);
    const QString code = QString::number(lineCode.toInt() * 1000 + counter);
    const QString description = productDescription(cut, storage, suffix);
    const int shelfLife = shelfLifeDays(cut, storage, suffix, exportPacking);
    const qint64 material = 700000 + id;
    // Takes the family from the cut's group, so a cut does not have to repeat it; a group missing
    // from the catalogue gives 0.
    const int family = [&] {
        for (const Group &g : groups())
            if (g.code == cut.group)
                return g.family;
        return 0;
    }();
    m_insertMaterial.execute(material, description, family, cut.group);
    m_insertProduct.execute(id, code, description, m_lineIds.value(lineCode), int(storage),
                            material, cut.productClass, shelfLife, cut.boxKilograms,
                            cut.piecesPerBox);
    // Keeps the address of the catalogue's own row, which outlives the builder. The position in
    // the list is always the id minus one.
    m_products.push_back({id, &cut, storage, description, QString::fromLatin1(lineCode), shelfLife});
}

void PlantBuilder::addMixes()
{
    Insert mix(m_db, "INSERT INTO \"VORNA_VEN.PRODUTO_MIX\" VALUES (?, ?)");
    Insert item(m_db, "INSERT INTO \"VORNA_VEN.PRODUTO_MIX_ITEM\" "
                      "(ID_PRODUTO_MIX, SEQUENCIAL_PRODUTO) VALUES (?, ?)");
    for (const Mix &m : mixes()) {
        mix.execute(m.id, m.name);
        for (const Product &p : m_products) {
            for (const char *word : m.words) {
                if (p.description.contains(QLatin1String(word))) {
                    item.execute(m.id, p.id);
                    // Stops at the first matching word, so a product that matches two words is
                    // still entered once in the mix.
                    break;
                }
            }
        }
    }
}

void PlantBuilder::addSlaughterReferences()
{
    Insert species(m_db, "INSERT INTO \"VORNA_MAT.ESPECIE\" VALUES (?, ?)");
    for (const auto &[code, description] : movementSpecies())
        species.execute(code, description);
    Insert destination(m_db, "INSERT INTO \"VORNA_PEC.DESTINO_ABATE\" VALUES (?, ?, ?)");
    for (const Destination &d : destinations()) {
        std::optional<QString> pattern;
        // The catalogue's null has to be tested before conversion; it is stored as null to mean
        // the default pattern.
        if (d.lotPattern)
            pattern = QString::fromLatin1(d.lotPattern);
        destination.execute(d.id, d.name, pattern);
    }
    Insert line(m_db, "INSERT INTO \"VORNA_PEC.LINHA_ABATE\" VALUES (?, ?, ?)");
    // The id is the position plus one, and nomenclatures refer to this id rather than to the
    // line's code.
    for (qsizetype i = 0; i < slaughterLines().size(); ++i)
        line.execute(qint64(i + 1), slaughterLines()[i].code, slaughterLines()[i].name);
    Insert nomenclature(m_db, "INSERT INTO \"VORNA_PEC.NOMENCLATURA_ABATE\" VALUES (?, ?, ?, ?)");
    for (const Nomenclature &n : nomenclatures()) {
        const qint64 id = qint64(m_nomenclatureIds.size() + 1);
        nomenclature.execute(id, n.code, n.name, n.slaughterLine);
        // Slaughter records and carcass tags store the row id, while the catalogue knows the code,
        // so the map translates: code 11 becomes id 6.
        m_nomenclatureIds.insert(n.code, id);
    }
}

void PlantBuilder::planCompanies()
{
    for (const Company &c : companies()) {
        CompanyPlan plan{&c, {}, {}, {}, {}, qint64(c.code) * 100'000'000};
        // Keeps catalogue order, which is what puts the default warehouse first. Inactive
        // warehouses are dropped here, so no later step has to test for them.
        for (const Warehouse &w : warehouses())
            if (w.company == c.code && w.active)
                plan.warehouses.push_back(&w);
        for (int i = 0; i < int(m_products.size()); ++i) {
            const Cut &cut = *m_products[size_t(i)].cut;
            const bool species = cut.species == Species::Beef ? c.beef : c.pork;
            // A company without its own slaughter floor gets neither carcasses nor by-products.
            // The depot therefore has empty SUB and carcass lists, which chooseProduct allows for.
            const bool ownFloor = c.slaughters || (!cut.carcass && classIndex(cut.productClass) != 3);
            if (!species || !ownFloor)
                continue;
            plan.products[classIndex(cut.productClass)].push_back(i);
            if (cut.carcass)
                plan.carcasses.push_back(i);
        }
        m_companies.push_back(plan);
        m_companyShares.push_back(c.share);
    }
}

void PlantBuilder::addOrders()
{
    Insert order(m_db, "INSERT INTO \"VORNA_VEN.ORDEM_VENDA\" VALUES (?, ?, ?, ?, ?, ?)");
    // Order 0 has no company and stands for production to stock. It is not added to any plan, so
    // drawing a company order never returns it.
    order.execute(0, std::nullopt, "SEM CONTRATO", std::nullopt, std::nullopt, 1);
    // The number grows with the plant: 200,000 boxes give 25 + 25 = 50 orders per company, and the
    // limit of 150 is reached at 1,000,000 boxes.
    const int perCompany = int(qBound(qint64(25), 25 + m_options.boxes / 8000, qint64(150)));
    qint64 id = 0;
    for (CompanyPlan &plan : m_companies) {
        for (int k = 1; k <= perCompany; ++k) {
            const Destination &d = destinations()[m_random.weighted(
                {destinations()[0].share, destinations()[1].share, destinations()[2].share,
                 destinations()[3].share, destinations()[4].share})];
            // Between 0 and 424 days before today.
            const int issued = m_today - int(m_random.below(kRecentDays + 60));
            // Only customers of the destination's kind qualify: importers for export, the others
            // for the home market.
            std::vector<const char *> buyers;
            for (const Customer &customer : customers())
                if (customer.importer == d.export_)
                    buyers.push_back(customer.name);
            // The number is company code times 1000 plus the sequence, so the seventh order of
            // company 2 issued in 2025 starts with "CT 2007/25". Sequences end at 150, so
            // companies cannot overlap.
            const QString description = QStringLiteral("CT %1/%2 - %3")
                                            .arg(plan.company->code * 1000 + k, 4, 10, QChar(u'0'))
                                            .arg(dateText(issued, "yy"),
                                                 QString::fromLatin1(buyers[size_t(m_random.below(
                                                     qint64(buyers.size())))]));
            // Stays null for about 10% of export orders and 30% of domestic ones. The second
            // branch tests the destination again because an export order that failed its draw also
            // gets there.
            std::optional<QString> reference;
            if (d.export_ && m_random.chance(0.9))
                reference = QStringLiteral("PO-%1-%2").arg(dateText(issued, "yyyy"))
                                .arg(m_random.between(1, 9999), 4, 10, QChar(u'0'));
            else if (!d.export_ && m_random.chance(0.7))
                reference = QStringLiteral("PED %1").arg(m_random.between(100000, 999999));
            order.execute(++id, plan.company->code, description, reference, double(issued), d.id);
            plan.orders.push_back(id);
        }
    }
}


//------------------------------------------------------------------------------------------
// Boxes

void PlantBuilder::makeBox(qint64 id)
{
    // The steps depend on each other: dates need the tag kind, the table needs product and day,
    // movement needs the warehouse, and placement needs to know whether the box is blocked. The
    // braces zero the fields that have no default.
    Box box{};
    box.company = &m_companies[size_t(m_random.weightedIndex(m_companyShares))];
    chooseProduct(box);
    setDates(box);
    setProductionTable(box);
    chooseWarehouse(box);
    setMovement(box);
    placeInChamber(box);
    insertBox(id, box);
    // Depots and carcass tags get no quartering. The box row is already written, so the quartering
    // row refers to an existing id.
    if (box.company->company->slaughters && !box.carcassTag)
        addQuartering(id, box);
    // A box whose item has a pre-label gets an automatic-production row in 95% of cases.
    if (box.item && box.item->preLabel && m_random.chance(0.95))
        m_insertAutomatic.execute(++m_lastAutomatic, id, box.item->preLabel,
                                  m_random.between(1, 6));
}

void PlantBuilder::chooseProduct(Box &box)
{
    const CompanyPlan &plan = *box.company;
    // About 10% of the labels are carcass tags, in companies that have carcass products.
    box.carcassTag = !plan.carcasses.empty() && m_random.chance(0.10);
    int productClass = m_random.weighted({0.62, 0.14, 0.15, 0.09});
    // The depot has no by-products, so its SUB draws fall back to boneless cuts. That class must
    // never be empty.
    if (plan.products[productClass].empty())
        productClass = 0;
    const std::vector<int> &candidates = box.carcassTag ? plan.carcasses
                                                        : plan.products[productClass];
    // Takes the smaller of two draws, so early catalogue entries dominate: of 10 candidates the
    // first comes up 19% of the time and the last 1%.
    const qint64 pick = m_random.popular(qint64(candidates.size()));
    box.product = &m_products[size_t(candidates[size_t(pick)])];
}

void PlantBuilder::setDates(Box &box)
{
    // Production runs every day, and what is still in stock is mostly recent, so recent days
    // carry more boxes; a few go back two years (frozen stock and history).
    int age = 0;
    // The four bands are 0 to 29 days, 30 to 179, 180 to 364 and 365 to 729.
    switch (m_random.weighted({0.45, 0.30, 0.17, 0.08})) {
    case 0:
        age = int(m_random.below(30));
        break;
    case 1:
        age = 30 + int(m_random.below(150));
        break;
    case 2:
        age = 180 + int(m_random.below(kRecentDays - 180));
        break;
    default:
        age = kRecentDays + int(m_random.below(kRecentDays));
    }
    box.day = m_today - age;
    // Carcass tags carry the hour their lot was hung; boxes carry the day only.
    box.produced = box.carcassTag ? box.day + (6.5 + 2.25 * double(m_random.below(3))) / 24.0
                                  : double(box.day);
    // Tags are hung at 06:30, 08:45 or 11:00. If that hour has not come yet today, production
    // falls back to midnight, so no tag is dated in the future.
    if (box.produced > m_now)
        box.produced = box.day;
    // Tags are labelled half an hour to three hours after hanging; boxes between 05:00 and 20:00,
    // one in five of them on the following day.
    const double labelled = box.carcassTag
                                ? box.produced + m_random.uniform(0.5, 3.0) / 24.0
                                : box.day + m_random.uniform(5.0, 20.0) / 24.0
                                      + (m_random.chance(0.2) ? 1.0 : 0.0);
    // Keeps the label time from falling before production or after the present, which matters for
    // goods made today.
    box.labelled = qBound(box.produced, labelled, qMax(box.produced, m_now));
}

void PlantBuilder::setProductionTable(Box &box)
{
    // Carcass tags never belong to a production table; other boxes skip it with the company's own
    // probability, 0.75 at the depot.
    if (!box.carcassTag && !m_random.chance(box.company->company->withoutTable)) {
        TablePlan &table = tableFor(*box.company, box.day);
        box.table = table.id;
        box.item = itemFor(box, table);
        // The order comes from the item, so boxes of the same item cannot end up with different
        // contracts.
        box.order = box.item->order;
        return;
    }
    switch (m_random.weighted({0.4, 0.1, 0.5})) {
    case 0: // no contract
        break;
    case 1: // the plant's stock-production order
        box.order = 0;
        break;
    default:
        box.order = anyOrderOf(*box.company);
    }
}

void PlantBuilder::chooseWarehouse(Box &box)
{
    const unsigned use = chamberUseOf(box);
    std::vector<const Warehouse *> candidates;
    std::vector<double> shares;
    // A warehouse is a candidate once, however many suitable chambers it has. Chilled goods of
    // company 1 can go to 101 and 102, so 0.80 against 0.13 sends about 86% to 101.
    for (const Warehouse *w : box.company->warehouses) {
        for (const ChamberPlan &c : m_chambers) {
            if (c.chamber->warehouse == w->code && (c.chamber->uses & use)) {
                candidates.push_back(w);
                shares.push_back(w->share);
                break;
            }
        }
    }
    // Without a suitable chamber the box still needs a warehouse and gets the company's first one.
    box.warehouse = candidates.empty() ? box.company->warehouses.front()
                                       : candidates[size_t(m_random.weightedIndex(shares))];
}

void PlantBuilder::setMovement(Box &box)
{
    // Tags from today or yesterday are often not yet released on entry; these stay in stock unless
    // they are cancelled.
    if (box.carcassTag && box.day >= m_today - 1 && m_random.chance(0.6))
        box.entryReleased = false;
    // A cancelled box gets a departure as well, within three days of its label and no later than
    // now.
    if (m_random.chance(0.02)) {
        box.cancelled = true;
        box.departure = qMin(box.labelled + m_random.uniform(0.02, 3.0), m_now);
    } else if (box.entryReleased) {
        // Time in stock is exponential around the product's mean. For chilled boxes with a mean of
        // 8 days, about 8% are still there 20 days after labelling.
        const double leaves = box.labelled + m_random.exponential(meanDaysInStock(box));
        // A departure that would lie in the future means the box is still in stock, so no future
        // date is stored.
        box.shipped = leaves <= m_now;
        if (box.shipped)
            box.departure = leaves;
    }
    const bool inStock = !box.cancelled && !box.shipped;
    box.exitReleased = box.shipped || (inStock && box.carcassTag && m_random.chance(0.03));
    // Blocking applies to boxes in stock, so a blocked box is neither shipped nor cancelled.
    box.blocked = inStock && m_random.chance(0.025);
    // Departures nobody recorded: a few old ones anywhere, and recent ones in the
    // third-party store, over which the report refuses its base-date option.
    if (box.departure) {
        // Recent refers to the production day, not to the day the box left.
        const bool recent = box.day >= m_today - kBaseDateWindow;
        // Within the window only third-party stores lose departures, at 35%; older ones go missing
        // at 2% in any warehouse. The shipped or cancelled flag stays set when the date is
        // dropped.
        const double unrecorded = recent ? (box.warehouse->losesDepartures ? 0.35 : 0.0) : 0.02;
        if (m_random.chance(unrecorded))
            box.departure.reset();
    }
}

void PlantBuilder::placeInChamber(Box &box)
{
    // Boxes just made often wait on the floor before anyone addresses them.
    if (m_random.chance(box.day >= m_today - 1 ? 0.4 : 0.08))
        return;
    const unsigned use = chamberUseOf(box);
    // About 60% of blocked boxes move to a hold chamber; the rest keep their place among ordinary
    // stock.
    const bool onHold = box.blocked && m_random.chance(0.6);
    std::vector<const ChamberPlan *> candidates;
    for (const ChamberPlan &c : m_chambers) {
        // The hold bit must match exactly, so ordinary boxes stay out of hold chambers and held
        // ones go nowhere else. The chamber must also suit the storage.
        if (c.chamber->warehouse == box.warehouse->code && (c.chamber->uses & use)
            && bool(c.chamber->uses & OnHold) == onHold)
            candidates.push_back(&c);
    }
    // The box keeps its warehouse but has no chamber, address or pallet. This happens to ambient
    // goods in company 1 and to held carcasses, as no hold chamber takes carcasses.
    if (candidates.empty())
        return;
    box.chamber = candidates[size_t(m_random.below(qint64(candidates.size())))];
    const bool palletised = use == HoldsChilled || use == HoldsFrozen;
    if (palletised && m_random.chance(0.55)) {
        // The box takes the pallet's address, even when that is empty, so that all boxes of a
        // pallet stand in one place.
        const PalletPlan &pallet = palletFor(box);
        box.pallet = pallet.id;
        box.address = pallet.address;
    } else if (!box.chamber->addresses.empty() && m_random.chance(0.85)) {
        box.address = anyAddressOf(*box.chamber);
    }
}

void PlantBuilder::insertBox(qint64 id, const Box &box)
{
    const Product &product = *box.product;
    const Cut &cut = *product.cut;
    // Left null in about 0.6% of boxes; otherwise the nominal weight varies by up to 15%, or by
    // -20% to +25% for tags, and is rounded to three decimals.
    std::optional<double> weight;
    if (!m_random.chance(0.006)) {
        const double spread = box.carcassTag ? m_random.uniform(0.8, 1.25)
                                             : m_random.uniform(0.85, 1.15);
        weight = std::round(cut.boxKilograms * spread * 1000.0) / 1000.0;
    }
    // A tag is one piece. A box varies by two around its usual count with a minimum of 1, since a
    // one-piece cut could otherwise reach -1.
    const qint64 pieces = box.carcassTag ? 1
                                         : qMax<qint64>(1, cut.piecesPerBox + m_random.between(-2, 2));
    const std::optional<qint64> nomenclature = box.carcassTag ? nomenclatureOf(cut.species)
                                                              : std::nullopt;
    std::optional<qint64> chamber;
    if (box.chamber)
        chamber = box.chamber->id;
    std::optional<qint64> item;
    if (box.item)
        item = box.item->id;
    // The arguments follow the column list of m_insertBox. The box number is advanced here and
    // nowhere else, so each inserted box takes the next number of its company. The expiry date
    // counts whole days from the production day, not from the label.
    m_insertBox.execute(id, box.carcassTag ? "G" : "E", ++box.company->lastBoxNumber, product.id,
                        box.warehouse->code, chamber, box.address, box.pallet, box.order,
                        box.table, item, nomenclature, sifOf(box), movementSpeciesOf(box), weight,
                        pieces, box.produced, box.labelled, double(box.day + product.shelfLife),
                        box.departure, int(box.cancelled), int(box.shipped), int(box.blocked),
                        int(box.entryReleased), int(box.exitReleased));
}

void PlantBuilder::addQuartering(qint64 boxId, const Box &box)
{
    const QByteArray productClass(box.product->cut->productClass);
    // A box is one quarter of one half-carcass: one quartering record at most.
    std::optional<int> band;
    // Bone-in boxes get half 1 in 55% of cases, half 2 in 25%, a record without its half in 5% and
    // no record in 15%.
    if (productClass == "CCO") {
        switch (m_random.weighted({0.55, 0.25, 0.05, 0.15})) {
        case 0:
            band = 1;
            break;
        case 1:
            band = 2;
            break;
        case 2: // an old record without its half
            band = std::nullopt;
            break;
        default: // no quartering record
            return;
        }
    } else if (productClass != "SUB" && m_random.chance(0.35)) {
        band = int(1 + m_random.below(2));
    } else {
        return;
    }
    // The animals were slaughtered the day before production. The list is never empty, as each
    // slaughter day has two lots of at least three animals.
    const std::vector<qint64> &records = recordsOf(*box.company, box.product->cut->species,
                                                   box.day - 1);
    const qint64 record = records[size_t(m_random.below(qint64(records.size())))];
    m_insertQuartering.execute(++m_lastQuartering, boxId, record, band);
}

//------------------------------------------------------------------------------------------
// Rows made on first use

TablePlan &PlantBuilder::tableFor(const CompanyPlan &company, int day)
{
    // The product part of the key is 0, so a company has one table per day.
    const quint64 k = key(quint64(company.company->code), quint64(day), 0);
    auto found = m_tables.find(k);
    if (found != m_tables.end())
        return *found;
    TablePlan table{++m_lastTable, 0, {}};
    m_insertTable.execute(
        table.id, company.company->code, double(day),
        QStringLiteral("PROGRAMACAO DE PRODUCAO %1").arg(dateText(day, "dd/MM/yyyy")));
    // The reference points into the hash and holds until the next table is inserted, so callers
    // must use it at once and not store it.
    return *m_tables.insert(k, table);
}

ItemPlan PlantBuilder::itemFor(const Box &box, TablePlan &table)
{
    const Company &company = *box.company->company;
    const Product &product = *box.product;
    // All boxes of this product made by the company on this day share the item, with its order,
    // traceability code and pre-label.
    const quint64 k = key(quint64(company.code), quint64(box.day), quint64(product.id));
    auto found = m_items.constFind(k);
    if (found != m_items.constEnd())
        return *found;
    ItemPlan item{++m_lastItem, std::nullopt, 0};
    // 65% of items get an order of the company, 15% the stock order 0 and 20% none.
    switch (m_random.weighted({0.65, 0.15, 0.20})) {
    case 0:
        item.order = anyOrderOf(*box.company);
        break;
    case 1:
        item.order = 0;
        break;
    default: // planned without an order
        break;
    }
    // Counted before use, so the first item of a table has sequence 1.
    ++table.items;
    std::optional<QString> traceability;
    if (m_random.chance(0.85))
        traceability = dateText(box.day, "yyyyMMdd") + product.lineCode + twoDigits(table.items % 100);
    m_insertItem.execute(item.id, table.id, company.code, product.id, item.order, traceability);
    // Applies to boneless items with an order, and the stock order 0 counts as one because the
    // test asks whether a value is present.
    if (QByteArray(product.cut->productClass) == "CSO" && item.order && m_random.chance(0.6)) {
        // The first item that needs them creates one to three separation lots for the whole table;
        // later items reuse them.
        if (table.separationLots.empty()) {
            const qint64 lots = 1 + m_random.below(3);
            for (qint64 sequence = 1; sequence <= lots; ++sequence) {
                table.separationLots.push_back(++m_lastSeparationLot);
                m_insertSeparationLot.execute(m_lastSeparationLot, company.code,
                                              double(box.day), sequence);
            }
        }
        item.preLabel = ++m_lastPreLabel;
        // Spreads the items over the lots by the running count: item 4 with three lots gives index
        // 1, the second lot.
        const qint64 lot = table.separationLots[size_t(table.items) % table.separationLots.size()];
        m_insertPreLabel.execute(item.preLabel, lot, table.id, product.id, box.day + 0.2);
    }
    // Stored after the pre-label is set, since later boxes receive this copy.
    m_items.insert(k, item);
    return item;
}

const PalletPlan &PlantBuilder::palletFor(const Box &box)
{
    const quint64 k = key(quint64(box.chamber->id), quint64(box.day), quint64(box.product->id));
    // Creates an empty entry with id 0 for a new key, which the next test treats as a pallet still
    // to be opened.
    PalletPlan &pallet = m_pallets[k];
    // Box 41 of the same chamber, day and product opens a new pallet, which replaces the full one
    // in the entry. About 15% of pallets get no address, as do all pallets in chambers without
    // active ones.
    if (pallet.id == 0 || pallet.boxes >= kPalletBoxes) {
        pallet = PalletPlan{++m_lastPallet, 0, std::nullopt};
        if (!box.chamber->addresses.empty() && m_random.chance(0.85))
            pallet.address = anyAddressOf(*box.chamber);
    }
    ++pallet.boxes;
    return pallet;
}

const std::vector<qint64> &PlantBuilder::recordsOf(const CompanyPlan &company, Species species,
                                                   int day)
{
    // One set of animals per company, day and species, created when a box first refers to that
    // day, so days without quartered boxes have no slaughter rows.
    const quint64 k = key(quint64(company.company->code), quint64(day), quint64(species));
    auto found = m_slaughterDays.constFind(k);
    if (found != m_slaughterDays.constEnd())
        return *found;
    std::vector<qint64> records;
    // Animals per lot grow with the plant, from 3 to 60: 200,000 boxes give 10, or 20 records for
    // the two lots.
    const int animals = int(qBound(qint64(3), m_options.boxes / 20000, qint64(60)));
    const QDate date = text::fromDays(day).date();
    for (int lot = 1; lot <= 2; ++lot) {
        const qint64 order = ++m_lastCattleOrder;
        m_insertCattleOrder.execute(order, company.company->code, 5000 + order,
                                    double(day - m_random.between(3, 20)),
                                    farms()[m_random.below(farms().size())], animals);
        const qint64 lotId = ++m_lastSlaughterLot;
        // Year, day of year and lot in one number: the first beef lot of 7 March 2025, day 66, is
        // 2506601 and the first pork lot 2506651. The 50 keeps the two species apart on the same
        // day.
        const qint64 number = (date.year() % 100) * 100000 + date.dayOfYear() * 100
                              + (species == Species::Pork ? 50 : 0) + lot;
        m_insertSlaughterLot.execute(lotId, order, number, double(day), lot, animals);
        for (int a = 0; a < animals; ++a) {
            // Runs on through both lots, so with 10 animals each the second lot starts at 11.
            const int sequence = (lot - 1) * animals + a + 1;
            records.push_back(addSlaughterRecord(lotId, species, day, sequence));
        }
    }
    // Like tableFor, returns a reference into the hash that holds until another slaughter day is
    // inserted.
    return *m_slaughterDays.insert(k, records);
}

qint64 PlantBuilder::addSlaughterRecord(qint64 lot, Species species, int day, int sequence)
{
    const bool beef = species == Species::Beef;
    const Nomenclature &first = pickNomenclature(species);
    std::optional<qint64> line = first.slaughterLine;
    if (beef && m_random.chance(0.2))
        line = 1 + m_random.below(3);
    std::optional<qint64> lineB;
    // The formula turns 1 into 2, 2 into 3 and 3 into 1, so the second line always differs from
    // the first and stays among the beef lines.
    if (beef && m_random.chance(0.25))
        lineB = 1 + (*line) % 3; // the second half went to another beef line
    std::optional<qint64> nomenclatureB;
    // A second nomenclature is drawn for 5% of beef animals and may turn out the same as the
    // first.
    if (beef && m_random.chance(0.05))
        nomenclatureB = m_nomenclatureIds.value(pickNomenclature(species).code);
    // Each half varies on its own between 80% and 120% of this figure, to one decimal: 105.6 to
    // 158.4 for beef.
    const double half = beef ? 132.0 : 45.0;
    const qint64 id = ++m_lastRecord;
    // The time starts at 06:00 and adds 1.2 minutes per animal, so sequence 10 falls at 06:12.
    m_insertRecord.execute(id, lot, sequence, day + 6.0 / 24 + sequence * 1.2 / 1440, line, lineB,
                           m_nomenclatureIds.value(first.code), nomenclatureB,
                           std::round(half * m_random.uniform(0.8, 1.2) * 10) / 10,
                           std::round(half * m_random.uniform(0.8, 1.2) * 10) / 10);
    return id;
}

//------------------------------------------------------------------------------------------
// Small choices

const Nomenclature &PlantBuilder::pickNomenclature(Species species)
{
    // Filled in step with the shares, so an index drawn from the weights is also the index of the
    // candidate. The result refers to the static catalogue and stays valid.
    std::vector<const Nomenclature *> candidates;
    std::vector<double> shares;
    for (const Nomenclature &n : nomenclatures()) {
        if (n.species == species) {
            candidates.push_back(&n);
            shares.push_back(n.share);
        }
    }
    return *candidates[size_t(m_random.weightedIndex(shares))];
}

std::optional<qint64> PlantBuilder::nomenclatureOf(Species species)
{
    if (m_random.chance(0.1)) // tag printed before the animal was classified
        return std::nullopt;
    return m_nomenclatureIds.value(pickNomenclature(species).code);
}

// All orders of the company are equally likely, whatever their date. Each company has at least 25,
// so the draw has something to choose from.
qint64 PlantBuilder::anyOrderOf(const CompanyPlan &company)
{
    return company.orders[size_t(m_random.below(qint64(company.orders.size())))];
}

// The caller must check that the chamber has active addresses, because an empty list would still
// yield index 0.
qint64 PlantBuilder::anyAddressOf(const ChamberPlan &chamber)
{
    return chamber.addresses[size_t(m_random.below(qint64(chamber.addresses.size())))];
}

qint64 PlantBuilder::sifOf(const Box &box)
{
    const QList<int> &own = box.company->company->sifs;
    if (own.size() == 1)
        return own.front();
    // Relies on the catalogue's order, beef first: company 3 answers 1740 for beef and 4021 for
    // pork.
    if (own.size() > 1) // one establishment per species
        return own[box.product->cut->species == Species::Beef ? 0 : 1];
    // A depot stores what the slaughtering establishments send it.
    QList<int> all;
    // Gathers the numbers of all companies; the depot's own list is empty and adds nothing.
    for (const Company &c : companies())
        all += c.sifs;
    return all[m_random.below(all.size())];
}

const char *PlantBuilder::movementSpeciesOf(const Box &box)
{
    // A depot produces nothing, so its boxes arrive by transfer in 90% of cases, while a
    // slaughtering plant has 90% production. The weights follow the order of the codes in each
    // array.
    if (!box.company->company->slaughters) {
        static const char *const depot[] = {"TRE", "DEV", "AJE"};
        return depot[m_random.weighted({0.9, 0.05, 0.05})];
    }
    static const char *const plant[] = {"PRD", "REP", "REE", "DEV", "AJE"};
    return plant[m_random.weighted({0.9, 0.04, 0.03, 0.02, 0.01})];
}

//------------------------------------------------------------------------------------------
// The file

struct SqliteHandle
{
    // Starts null so that the destructor can run even if opening gives no handle; sqlite3_close
    // accepts null.
    sqlite3 *db = nullptr;
    ~SqliteHandle() { sqlite3_close(db); }
};

SeedSummary buildInto(const QString &path, const SeedOptions &options, double now)
{
    SqliteHandle handle;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle.db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually returns a handle even when opening fails, and its message is the more
    // detailed one; without a handle only the general text for the code is available.
    if (rc != SQLITE_OK)
        throw db::DbError(db::sqlite::errorWordingOr(
                              rc, QString::fromUtf8(handle.db ? sqlite3_errmsg(handle.db) : sqlite3_errstr(rc))),
                          rc);
    // One transaction without a journal: a failed build is thrown away whole. Each index
    // is made by a scan of the whole box table; mapped, the scans read the file in place
    // rather than copying every page through the cache. The index sorts work in runs of a
    // cache's size (16 MB) merged from temporary files: one sort in memory of a whole large
    // plant outgrows the processor's caches and costs more per box the larger the plant.
    executeScript(handle.db,
                  "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
                  "PRAGMA cache_size = -16384; PRAGMA temp_store = FILE; "
                  "PRAGMA mmap_size = 1073741824;",
                  "as configurações da carga");
    // Must come before the builder, whose inserts refer to these tables.
    createTables(handle.db);
    executeScript(handle.db, "BEGIN", "a transação da carga");
    // The builder is a temporary and is destroyed at the end of this statement, so its insert
    // statements are gone before the commit and before the connection closes.
    const SeedSummary summary = PlantBuilder(handle.db, options, now).build();
    executeScript(handle.db, "COMMIT", "a transação da carga");
    // Indexes come after the load, so each is built once from the finished rows instead of being
    // updated with every insert.
    createIndexes(handle.db);
    // Statistics from every row: a sample of a few thousand index entries makes every
    // warehouse look alike (about 2,000 boxes each, where a plant's hold from a few thousand
    // to a third of its boxes), and the planner's costs for the company and warehouse
    // filters go wrong with it.
    executeScript(handle.db, "PRAGMA analysis_limit = 0; ANALYZE;", "as estatísticas");
    usePlantJournal(handle.db);
    return summary;
}

} // namespace

// Uses the instant fixed by VORNA_SYSDATE if there is one, otherwise the system clock. Text there
// that is not an ISO date makes this throw DbError.
text::Days plantNow()
{
    return fixedSysdate().value_or(text::nowDays());
}

// Invalid options throw std::invalid_argument before any file is touched; database and file
// failures arrive as DbError with a message naming the target.
SeedSummary generateDemoDatabase(const SeedOptions &options)
{
    if (options.boxes < 0)
        throw std::invalid_argument("the number of boxes cannot be negative");
    if (options.outPath.isEmpty())
        throw std::invalid_argument("no database file given");
    // The caller's instant takes precedence over the plant's clock and becomes "now" for all dates
    // in the build.
    const double now = options.now.value_or(plantNow());
    const QString target = QFileInfo(options.outPath).absoluteFilePath();
    // Built in the target's own directory, so the final rename stays within one file system.
    const QString building = target + QStringLiteral(".building");
    // Clears what an interrupted run may have left, since SQLite would otherwise open that file
    // and find its tables already there.
    QFile::remove(building);
    SeedSummary summary;
    try {
        // The connection is closed when this returns, so the file is complete before it is
        // renamed.
        summary = buildInto(building, options, now);
    } catch (const db::DbError &error) {
        QFile::remove(building);
        // Both texts go into one arg call, which replaces the markers in a single pass, so a
        // percent sign in the path is not taken for a marker.
        throw db::DbError(QStringLiteral("Não foi possível gravar o banco de dados de demonstração %1: %2")
                              .arg(target, error.message()),
                          error.code());
    }
    // A log or journal left beside the older file belongs to it: opened beside the new one,
    // SQLite would replay the older file's pages over it.
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(target + QLatin1String(suffix));
    if (std::rename(QFile::encodeName(building).constData(), QFile::encodeName(target).constData())
        != 0) {
        // Read before the remove below, which may change errno.
        const QString reason = files::systemReason(errno);
        QFile::remove(building);
        throw db::DbError(QStringLiteral("Não foi possível gravar o banco de dados de demonstração %1: %2")
                              .arg(target, reason));
    }
    return summary;
}

} // namespace vorna::demo
