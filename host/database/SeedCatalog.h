#pragma once
// The fixed master data of the demo plant: companies, warehouses, chambers, product lines,
// material families and groups, the cuts the products are made from, movement species,
// slaughter lines, nomenclatures, destinations, customers, farms and product mixes. The
// seed generator expands it into rows and adds the random part (orders, lots, boxes).

#include <QList>
#include <QRgb>
#include <QString>

#include <utility>

namespace vorna::demo::catalog {

enum class Species { Beef, Pork };

// VORNA_VEN.TIPO_CONSERVACAO ids.
enum class Storage { Chilled = 1, Frozen = 2, Salted = 3, Ambient = 4 };

// What a chamber holds, as bits.
enum ChamberUse : unsigned {
    HoldsChilled = 1,
    HoldsFrozen = 2,
    HoldsCarcasses = 4, // "tendal": carcass quarters hanging on rails
    HoldsAmbient = 8,
    OnHold = 16, // sequestered stock, not available for sale
};

enum class AddressLayout {
    None,       // no addresses
    Positional, // street, column, level and apartment at fixed places in the description
    Named,      // free descriptions ("TRILHO 03")
};

struct Company
{
    int code;
    const char *legalName;
    const char *tradeName;
    const char *cnpj;
    const char *city;
    const char *state;
    bool sessionDefault;
    QRgb logoColor; // 0: the company has no logo
    QList<int> sifs;
    bool beef;
    bool pork;
    bool slaughters;   // has its own slaughter floor (lots, records, quartering, "G" labels)
    bool printsLot;    // VORNA_PCP.PARAMETROS.IMPRIME_LOTE_ABATE_TESTEIRA
    const char *traceabilityMask;
    double share;      // of the plant's boxes
    double withoutTable; // boxes not made under a production table (received from elsewhere)
};

struct Warehouse
{
    int code;
    int company;
    const char *name;
    bool active;
    bool companyDefault;
    double share;          // of the company's boxes
    bool losesDepartures;  // a third-party store whose departures are often not recorded
};

struct Chamber
{
    int code;
    int number;
    int warehouse;
    const char *name;
    unsigned uses;
    AddressLayout layout;
    const char *addressName; // Named layout: the word before the position number
    int addressCount;        // Named layout
};

struct Line
{
    const char *code;
    const char *description;
};

struct Group
{
    int code;
    int family;
    const char *name;
};

// A cut of meat or by-product; products are its variants by storage and packing.
struct Cut
{
    const char *name;
    const char *qualifier; // after the species word ("PERNIL SUINO DESOSSADO"), may be empty
    bool feminine;         // gender of the noun, for the adjectives
    Species species;
    const char *productClass; // CCO, CSO, MIU, SUB
    int group;
    double boxKilograms;
    int piecesPerBox;
    bool carcass;            // quarters and half-carcasses: chilled only, "G" labels
    Storage ownStorage;      // by-products keep one storage; Chilled for the others
};

struct Named
{
    int code;
    const char *name;
};

struct Nomenclature
{
    int code;
    const char *name;
    Species species;
    int slaughterLine;
    double share; // among the animals of its species
};

struct Destination
{
    int id;
    const char *name;
    const char *lotPattern; // may be null: the default pattern
    double share;
    bool export_;
};

struct Customer
{
    const char *name;
    bool importer; // buys for one of the export destinations
};

// A product mix: the products whose description holds one of the words (none: an empty mix).
struct Mix
{
    int id;
    const char *name;
    QList<const char *> words;
};

const QList<Company> &companies();
const QList<Warehouse> &warehouses();
const QList<Chamber> &chambers();
const QList<Line> &lines();
const QList<Named> &families();
const QList<Group> &groups();
const QList<Cut> &cuts();
const QList<Named> &storages();
const QList<std::pair<const char *, const char *>> &movementSpecies();
const QList<Named> &slaughterLines();
const QList<Nomenclature> &nomenclatures();
const QList<Destination> &destinations();
const QList<Customer> &customers();
const QList<const char *> &farms();
const QList<Mix> &mixes();

/// The product line of a product made from the cut with that storage; export says that the
/// product is the export packing.
const char *lineOf(const Cut &cut, Storage storage, bool exportPacking);

} // namespace vorna::demo::catalog
