#include "tests/est03/stock/LongestValues.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace stocktest {

namespace {

// Words the plant writes its names with.
const char *const kWords[] = {
    "CARNE",     "BOVINA",     "DESOSSADA", "CONGELADA", "RESFRIADA",  "EMBALAGEM", "VACUO",   "EXPORTACAO",
    "MERCADO",   "INTERNO",    "TRASEIRO",  "DIANTEIRO", "PICANHA",    "MAMINHA",   "CONTRA",  "FILE",
    "COXAO",     "MOLE",       "ALCATRA",   "COSTELA",   "JANELA",     "CAMARA",    "ESTOCAGEM", "FRIGORIFICO",
    "MATRIZ",    "FILIAL",     "ARAGUAIA",  "DISTRIBUIDORA", "ALIMENTOS", "COMERCIAL", "PRODUTO", "ACABADO",
};

// A column of a host table, filled row by row to its declared size.
struct LongColumn
{
    const char *table;
    const char *key;
    const char *column;
    int length;
};

const LongColumn kTexts[] = {
    {"VORNA_FIS.EMPRESA", "CODIGO_EMPRESA", "RAZAO_SOCIAL", 100},
    {"VORNA_MAT.ALMOXARIFADO", "CODIGO_ALMOXARIFADO", "NOME", 60},
    {"VORNA_MAT.CAMARA", "ID_CAMARA", "DESCRICAO", 60},
    {"VORNA_MAT.ENDERECO_ALMOXARIFADO", "ID_ENDERECO_ALMOXARIFADO", "DESCRICAO", 60},
    {"VORNA_MAT.FAMILIA", "CODIGO_FAMILIA", "NOME", 60},
    {"VORNA_MAT.GRUPO", "CODIGO_GRUPO", "NOME", 60},
    {"VORNA_MAT.ESPECIE", "CODIGO_ESPECIE", "DESCRICAO", 60},
    {"VORNA_VEN.LINHA", "SEQUENCIAL_LINHA", "DESCRICAO", 60},
    {"VORNA_VEN.TIPO_CONSERVACAO", "ID_TIPO_CONSERVACAO", "DESCRICAO", 40},
    {"VORNA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "DESCRICAO", 100},
    {"VORNA_VEN.PRODUTO_MIX", "ID_PRODUTO_MIX", "DESCRICAO", 60},
    {"VORNA_VEN.ORDEM_VENDA", "ID_ORDEM_VENDA", "DESCRICAO", 100},
    {"VORNA_VEN.ORDEM_VENDA", "ID_ORDEM_VENDA", "NUMERO_REFERENCIA_CLIENTE", 30},
    {"VORNA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE", "DESCRICAO", 60},
    {"VORNA_PEC.LINHA_ABATE", "ID_LINHA_ABATE", "DESCRICAO", 60},
    {"VORNA_PEC.NOMENCLATURA_ABATE", "ID_NOMENCLATURA_ABATE", "DESCRICAO", 60},
};

// Codes of digits, kept unique by the row's place. A product code is read by the window as
// a 32-bit integer, so its widest is ten digits below 2147483647.
const LongColumn kCodes[] = {
    {"VORNA_VEN.LINHA", "SEQUENCIAL_LINHA", "CODIGO_LINHA", 10},
    {"VORNA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", 10},
    {"VORNA_PCP.ITEM_TABELA_PCP", "ID_ITEM_TABELA_PCP", "RASTREABILIDADE", 30},
};

// A box that every filter of the window finds at once: in stock in warehouse 101, in a
// chamber whose addresses are named (not parts at fixed places) at its first address, under
// the company's last contract, of the first product with a conservation type (put in the
// first mix), with a SIF and a movement species, blocked, produced and packed yesterday.
const char kEveryFilterBox[] =
    "INSERT INTO \"VORNA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, TIPO_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO,"
    " CODIGO_ALMOXARIFADO, ID_CAMARA, ID_ENDERECO_ALMOXARIFADO, ID_PALLET, ID_ORDEM_VENDA, CODIGO_SIF,"
    " ESPECIE_MOVIMENTO, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_ETIQUETA, DATA_VALIDADE, BLOQUEADO)"
    " SELECT 900100, 'E', 900100, (%1), C.CODIGO_ALMOXARIFADO, C.ID_CAMARA, E.ID_ENDERECO_ALMOXARIFADO, 1,"
    " (SELECT MAX(ID_ORDEM_VENDA) FROM \"VORNA_VEN.ORDEM_VENDA\" WHERE CODIGO_EMPRESA = 1),"
    " (SELECT MIN(CODIGO_SIF) FROM \"VORNA_PCP.LOTE_ENTRADA\"), (SELECT MIN(CODIGO_ESPECIE) FROM \"VORNA_MAT.ESPECIE\"),"
    " 25.5, 4, %2 - 1, %2 - 1, %2 + 30, 1"
    " FROM \"VORNA_MAT.CAMARA\" C JOIN \"VORNA_MAT.ENDERECO_ALMOXARIFADO\" E ON E.ID_CAMARA = C.ID_CAMARA"
    " WHERE C.CODIGO_ALMOXARIFADO = 101 AND COALESCE(C.POSICAO_CAMARA, C.POSICAO_RUA, C.POSICAO_COLUNA,"
    " C.POSICAO_NIVEL, C.POSICAO_APTO) IS NULL ORDER BY C.CODIGO_CAMARA, E.BUSCA LIMIT 1";
const char kFirstMixHoldsIt[] =
    "INSERT OR IGNORE INTO \"VORNA_VEN.PRODUTO_MIX_ITEM\" (ID_PRODUTO_MIX_ITEM, ID_PRODUTO_MIX, SEQUENCIAL_PRODUTO)"
    " SELECT MAX(ID_PRODUTO_MIX_ITEM) + 1, (SELECT MIN(ID_PRODUTO_MIX) FROM \"VORNA_VEN.PRODUTO_MIX\"), (%1)"
    " FROM \"VORNA_VEN.PRODUTO_MIX_ITEM\"";

// A separation-lot pattern of 30 characters: the lot's date, the product's digits and the
// lot's sequence, each as wide as it goes.
const char kLotPattern[] = "AAAAMMDD-PPPPPPPPPPPP-SSSSSSSS";

// The plant file, written in one transaction with SQLite's own API (the host's schema names
// quoted as the demo schema writes them).
class PlantFile
{
public:
    explicit PlantFile(const QString &path)
    {
        check(sqlite3_open(path.toUtf8().constData(), &m_db), "open");
        exec("BEGIN");
    }
    ~PlantFile() { sqlite3_close(m_db); }
    PlantFile(const PlantFile &) = delete;
    PlantFile &operator=(const PlantFile &) = delete;

    void commit() { exec("COMMIT"); }

    void exec(const QString &sql) { check(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), sql); }

    // The table's rows in the order of its key.
    std::vector<sqlite3_int64> rows(const LongColumn &c)
    {
        sqlite3_stmt *st = prepare(QStringLiteral("SELECT rowid FROM \"%2\" ORDER BY %1").arg(c.key, c.table));
        std::vector<sqlite3_int64> out;
        while (sqlite3_step(st) == SQLITE_ROW)
            out.push_back(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        return out;
    }

    /// Each row's column, by its place in the order of the keys.
    void fill(const LongColumn &c, const std::function<QString(int place)> &value)
    {
        const std::vector<sqlite3_int64> rows = this->rows(c);
        sqlite3_stmt *st = prepare(QStringLiteral("UPDATE \"%1\" SET %2 = ?1 WHERE rowid = ?2").arg(c.table, c.column));
        for (size_t i = 0; i < rows.size(); ++i) {
            const QByteArray text = value(int(i + 1)).toUtf8();
            sqlite3_bind_text(st, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 2, rows[i]);
            const int rc = sqlite3_step(st);
            sqlite3_reset(st);
            if (rc != SQLITE_DONE) {
                sqlite3_finalize(st);
                check(rc, c.column);
            }
        }
        sqlite3_finalize(st);
    }

private:
    sqlite3_stmt *prepare(const QString &sql)
    {
        sqlite3_stmt *st = nullptr;
        check(sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr), sql);
        return st;
    }

    void check(int rc, const QString &what)
    {
        if (rc != SQLITE_OK)
            throw std::runtime_error((what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db))).toStdString());
    }

    sqlite3 *m_db = nullptr;
};

// "2" and the row's place, zero-padded to the length (under 2147483647 at ten digits).
QString code(int length, int place)
{
    return u'2' + QString::number(place).rightJustified(length - 1, u'0');
}

} // namespace

QString longText(int length, int variant)
{
    const int words = int(std::size(kWords));
    QString text;
    for (int i = variant; text.size() < length; ++i)
        text += QLatin1String(kWords[i % words]) + u' ';
    text.truncate(length);
    if (text.endsWith(u' '))
        text.back() = u'S';
    return text;
}

QString longestUserName()
{
    return longText(30, 3).replace(u' ', u'_');
}

QString longestPlantFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("longest.db"));
        if (!QFile::copy(seededPlantFile(), file))
            throw std::runtime_error("cannot copy the seeded plant");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        PlantFile plant(file);
        // Each column starts its words elsewhere, so that a text tells where it comes from.
        int start = 0;
        for (const LongColumn &c : kTexts) {
            plant.fill(c, [&c, start](int place) { return longText(c.length, start + place); });
            start += 3;
        }
        for (const LongColumn &c : kCodes)
            plant.fill(c, [&c](int place) { return code(c.length, place); });
        plant.exec(QStringLiteral("UPDATE \"VORNA_PEC.DESTINO_ABATE\" SET FORMATACAO_LOTE = '%1'")
                       .arg(QLatin1String(kLotPattern)));
        const QString produto = QStringLiteral("SELECT MIN(SEQUENCIAL_PRODUTO) FROM \"VORNA_VEN.PRODUTO\""
                                               " WHERE ID_TIPO_CONSERVACAO IS NOT NULL");
        plant.exec(QString::fromLatin1(kEveryFilterBox).arg(produto).arg(plantToday(), 0, 'f', 6));
        plant.exec(QString::fromLatin1(kFirstMixHoldsIt).arg(produto));
        plant.commit();
        return file;
    }();
    return path;
}

} // namespace stocktest
