#include "est03/stock/window/REstoqueGeral.h"

#include "est03/frame/FormParts.h"
#include "est03/shell/LibraryQuery.h"
#include "est03/shell/LibraryState.h"
#include "est03/shell/UVorna.h"
#include "est03/stock/window/FilterLookups.h"
#include "est03/stock/window/FilterSetsMenu.h"
#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockRun.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/Report.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::est03::stock {

// The window's controls are `ui`, so the user-interface layer goes by its full name here.
using vorna::ui::ControlEvents;
using vorna::ui::guard;
using vorna::ui::controls::TDateEdit;
using vorna::ui::controls::TRadioGroup;

TF_REstoqueGeral::TF_REstoqueGeral(QWidget *owner)
    : TF_Print_Form5(owner)
    , m_banco(std::make_unique<db::Database>(m_bancos, shell::libraryDatabaseName()))
    , m_run(std::make_unique<StockRun>(m_bancos, shell::libraryDatabaseName()))
{
    setObjectName(QStringLiteral("F_REstoqueGeral"));
    auto *body = new QWidget(this);
    ui.setupUi(body);
    m_corpo = body;
    bodyLayout()->addWidget(body);
    // The descriptions of the codes (marked "descricao" in the form) show in bold navy.
    for (QLabel *label : body->findChildren<QLabel *>())
        if (label->property("descricao").toBool())
            frame::setBoldNavy(label, QPalette::WindowText);
    for (TDateEdit *date : {ui.edtDataBase, ui.DT_Inicial, ui.DT_Final, ui.DT_EmbalagemInicio, ui.DT_EmbalagemFim})
        date->setFormats(shell::libraryFormats());
    ckbMixProdutoClick(); // the mix field starts read-only, in the button-face colour
    resize(626, 718);
    m_filtros = addToolButton("B_Filtros");
    new FilterSetsMenu(*this, *m_filtros);
    retranslate(vorna::ui::LanguageDispatcher::instance().activeLanguage());
    setTabChain();
    connectHandlers();
    new FilterLookups(*this);
    setCommandHandlers([this](QObject *sender) { Imprime_Visualiza(sender); },
                       [this](QObject *sender) { Imprime_Visualiza(sender); });
}

TF_REstoqueGeral::~TF_REstoqueGeral()
{
    // The run's queries go before the database they are attached to.
    m_run.reset();
}

db::Database &TF_REstoqueGeral::bancoDaJanela(db::Connection *conexao)
{
    db::Database *biblioteca = shell::libraryDatabases().find(shell::libraryDatabaseName());
    if (!biblioteca)
        throw db::DbError(QStringLiteral("The library's database '%1' does not exist").arg(shell::libraryDatabaseName()));
    // Fields read and write numbers and dates as the library's own queries do.
    m_banco->setFormats(biblioteca->formats());
    if (!conexao)
        conexao = &biblioteca->connection();
    if (m_banco->currentConnection() != conexao)
        m_banco->bind(conexao);
    return *m_banco;
}

QString TF_REstoqueGeral::captionFor(int) const
{
    return QCoreApplication::translate("StockWindow", "EST03 - Estoque Físico de Produto Acabado");
}

// A description label shows either the form's own text (such as "<Todos>"), which follows
// the language, or what a lookup wrote there, which is data and stays.
void TF_REstoqueGeral::retranslateForm(int)
{
    if (!m_corpo)
        return; // the base's constructor: the form is not made yet
    static const char *const kPadrao = "textoPadrao";
    QList<QPair<QLabel *, QString>> escritas;
    for (QLabel *label : m_corpo->findChildren<QLabel *>()) {
        if (!label->property("descricao").toBool())
            continue;
        const QVariant padrao = label->property(kPadrao);
        if (padrao.isValid() && label->text() != padrao.toString())
            escritas.append({label, label->text()});
    }
    ui.retranslateUi(m_corpo);
    m_filtros->setText(QCoreApplication::translate("StockWindow", "&Filtros"));
    m_filtros->setToolTip(QCoreApplication::translate("StockWindow", "Salvar, carregar, renomear e excluir conjuntos de filtros"));
    for (QLabel *label : m_corpo->findChildren<QLabel *>())
        if (label->property("descricao").toBool())
            label->setProperty(kPadrao, label->text());
    for (const auto &[label, texto] : escritas)
        label->setText(texto);
}

// The chain that Tab and Enter follow: the filter column top to bottom, then the panels
// below it; a radio group's items in their order.
void TF_REstoqueGeral::setTabChain()
{
    const QList<QWidget *> chain = {
        ui.edt_empresa, ui.Edt_Almoxarifado, ui.edLinha, ui.edCamara, ui.edContrato, ui.edtConservacao,
        ui.EdtProduto, ui.ckbMixProduto, ui.edtMixProduto, ui.MemoSIF, ui.chkTendal, ui.chkDesossa,
        ui.chkMiudos, ui.chkSubProduto, ui.ckbDataBase, ui.edtDataBase, ui.Chk_Periodo, ui.DT_Inicial,
        ui.DT_Final, ui.EdtDiasEstoqueIni, ui.EdtDiasEstoqueFim, ui.edtEspecieMovimento, ui.chk_dataEmbalagem,
        ui.DT_EmbalagemInicio, ui.DT_EmbalagemFim, ui.memoLoteAbate, ui.chkListarSomenteCaixasDisponivel};
    QList<QWidget *> order = chain;
    const auto addGroup = [&order](TRadioGroup *group) {
        for (QWidget *item : group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            order << item;
    };
    addGroup(ui.grpbxProducaoBloqueada);
    order << ui.cmbQuebra << ui.Edt_Endereco << ui.Edt_CamaraRua << ui.Edt_CamaraColuna << ui.Edt_CamaraNivel
          << ui.Edt_CamaraApto;
    addGroup(ui.rgTipoRelatorio);
    addGroup(ui.rgOrdenacao);
    order << ui.chkAgruparEnderecadas;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TF_REstoqueGeral::connectHandlers()
{
    connectFilterRules();
    connectKeyFilters();
}

void TF_REstoqueGeral::connectFilterRules()
{
    // A check box's click handler runs whenever its state changes, by the user or by code.
    connect(ui.Chk_Periodo, &QCheckBox::toggled, this, guard([this](bool) { Chk_PeriodoClick(); }));
    connect(ui.chk_dataEmbalagem, &QCheckBox::toggled, this, guard([this](bool) { chk_dataEmbalagemClick(); }));
    const QList<QCheckBox *> classes = {ui.chkTendal, ui.chkDesossa, ui.chkMiudos, ui.chkSubProduto};
    for (qsizetype i = 0; i < classes.size(); ++i) {
        QCheckBox *proxima = classes[(i + 1) % classes.size()];
        connect(classes[i], &QCheckBox::toggled, this, guard([this, proxima](bool) { ClasseProdutoClick(proxima); }));
    }
    connect(ui.ckbDataBase, &QCheckBox::toggled, this, guard([this](bool) { ckbDataBaseClick(); }));
    connect(ui.ckbMixProduto, &QCheckBox::toggled, this, guard([this](bool) { ckbMixProdutoClick(); }));
    connect(ui.cmbQuebra, &QComboBox::currentIndexChanged, this, guard([this](int) { cmbQuebraChange(); }));
    // The list closing with a choice, even the same item again.
    connect(ui.cmbQuebra, &QComboBox::activated, this, guard([this](int) { cmbQuebraChange(); }));
    for (TRadioGroup *group : {ui.rgTipoRelatorio, ui.grpbxProducaoBloqueada})
        connect(group, &TRadioGroup::clicked, this, guard([this](int) { rgTipoRelatorioClick(); }));
    for (QPlainTextEdit *memo : {ui.memoLoteAbate, ui.edtEspecieMovimento}) {
        ControlEvents &events = ControlEvents::of(memo);
        events.onEnter = [this] { MemoSemQuebraEnter(); };
        events.onExit = [this] { MemoSemQuebraExit(); };
        events.onKeyDown = [this, memo](int key, Qt::KeyboardModifiers) { return MemoSemQuebraKeyDown(memo, key); };
    }
    for (QLineEdit *dias : {ui.EdtDiasEstoqueIni, ui.EdtDiasEstoqueFim})
        ControlEvents::of(dias).onExit = [this, dias] { EdtDiasEstoqueExit(dias); };
}

// The code and stock-age fields take only what their codes are made of; the company,
// product, warehouse and mix fields take any character.
void TF_REstoqueGeral::connectKeyFilters()
{
    ControlEvents::of(ui.edLinha).onKeyPress = vorna::ui::digitsAnd({});
    for (QLineEdit *edit : {ui.edCamara, ui.edContrato, ui.edtConservacao, ui.Edt_Endereco, ui.EdtDiasEstoqueIni,
                            ui.EdtDiasEstoqueFim})
        ControlEvents::of(edit).onKeyPress = vorna::ui::digitsAnd(QStringLiteral("-"));
}

void TF_REstoqueGeral::FormShow()
{
    AtualizaPainelEndereco(quebraCamaraEndereco());
    TF_Print_Form5::FormShow();
    AlmoxarifadoPadrao(ui.edt_empresa->text());
    rgTipoRelatorioClick();
    ConfiguraPainelLote(shell::EmpresaAtual().toDouble());
    // The opening of a new window brings the last filters back; a window shown again by the
    // program starts over from its start-up values.
    if (!m_filtrosRecuperados) {
        m_filtrosRecuperados = true;
        recuperaFiltros();
    }
}

void TF_REstoqueGeral::hideEvent(QHideEvent *event)
{
    TF_Print_Form5::hideEvent(event);
    // Minimised by the window system is no closing.
    if (!event->spontaneous())
        vorna::ui::guarded([this] { lembraFiltros(); });
}

} // namespace vorna::est03::stock
