<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Batch</name>
    <message>
        <source>%1 páginas, %2 caixas, %3:%4</source>
        <translation>%1 pages, %2 boxes, %3:%4</translation>
    </message>
    <message>
        <source>%1 páginas, </source>
        <translation>%1 pages, </translation>
    </message>
    <message>
        <source>%1 caixas, %2 kg → </source>
        <translation>%1 boxes, %2 kg → </translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>arquivo do banco de dados inexistente: %1</source>
        <translation>database file not found: %1</translation>
    </message>
    <message>
        <source>, enviado por e-mail a %1</source>
        <translation>, mailed to %1</translation>
    </message>
</context>
<context>
    <name>BatchMail</name>
    <message>
        <source>[mail] %1= em %2 ou %3</source>
        <translation>[mail] %1= in %2 or %3</translation>
    </message>
    <message>
        <source>e-mail não enviado: %1</source>
        <translation>e-mail not sent: %1</translation>
    </message>
    <message>
        <source>informe o servidor: %1</source>
        <translation>set the server: %1</translation>
    </message>
    <message>
        <source>informe o remetente: %1</source>
        <translation>set the sender: %1</translation>
    </message>
    <message>
        <source>remetente inválido (local@domínio): &quot;%1&quot;; %2</source>
        <translation>sender not a plain address (local@domain): &quot;%1&quot;; %2</translation>
    </message>
    <message>
        <source>modo TLS desconhecido &quot;%1&quot; (starttls, ssl ou none): %2</source>
        <translation>unknown TLS mode &quot;%1&quot; (starttls, ssl or none): %2</translation>
    </message>
    <message>
        <source>porta inválida &quot;%1&quot;: %2</source>
        <translation>invalid port &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>arquivo de certificados ilegível: %1 (%2)</source>
        <translation>certificate file cannot be read: %1 (%2)</translation>
    </message>
    <message>
        <source>Relatório: %1</source>
        <translation>Report: %1</translation>
    </message>
    <message>
        <source>Filtros: %1</source>
        <translation>Filters: %1</translation>
    </message>
    <message>
        <source>Estoque em: %1</source>
        <translation>Stock at: %1</translation>
    </message>
    <message>
        <source>Arquivos anexos:</source>
        <translation>Attached files:</translation>
    </message>
    <message>
        <source>Enviado pelo est03, agendado nesta instalação.</source>
        <translation>Sent by est03, scheduled on this installation.</translation>
    </message>
    <message>
        <source> (servidor: %1)</source>
        <translation> (server: %1)</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Hoje</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>F_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Message Shown ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Technical Message ******</translation>
    </message>
</context>
<context>
    <name>F_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Parar a geração do relatório</source>
        <translation>Stop making the report</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Localizar ...</source>
        <translation>Find ...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Localizar próxima</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Página %1 de %2…</source>
        <translation>Page %1 of %2…</translation>
    </message>
    <message>
        <source>Gravar o relatório em um arquivo PDF ou em uma planilha Excel</source>
        <translation>Save the report as a PDF file or an Excel workbook</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Arquivo PDF ...</source>
        <translation>PDF file ...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Planilha Excel ...</source>
        <translation>Excel workbook ...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
</context>
<context>
    <name>F_REstoqueGeral</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Pesquisar (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Linha de Produto</source>
        <translation>Product Line</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Tipo Conservação</source>
        <translation>Storage Type</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>    Mix de Produto</source>
        <translation>    Product Mix</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Tipo Produto</source>
        <translation>Product Type</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Carcass</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Boning</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <source>Sub-Produto</source>
        <translation>By-Product</translation>
    </message>
    <message>
        <source>           Data Base</source>
        <translation>           Base Date</translation>
    </message>
    <message>
        <source>    Data Produção</source>
        <translation>    Production Date</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Dias Estoque</source>
        <translation>Days in Stock</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Espécie Movimento</source>
        <translation>Movement Kind</translation>
    </message>
    <message>
        <source> Data Embalagem</source>
        <translation> Packing Date</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>Listar Somente Caixas em Câmaras Disponíveis para Venda</source>
        <translation>List Only Boxes in Chambers Available for Sale</translation>
    </message>
    <message>
        <source>Produção Bloqueada</source>
        <translation>Blocked Production</translation>
    </message>
    <message>
        <source>Listar</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Não Listar</source>
        <translation>Don&apos;t List</translation>
    </message>
    <message>
        <source>Lista somente bloqueadas</source>
        <translation>List blocked only</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>por Linha de Produto</source>
        <translation>by Product Line</translation>
    </message>
    <message>
        <source>por Contrato</source>
        <translation>by Contract</translation>
    </message>
    <message>
        <source>por Data de Produção</source>
        <translation>by Production Date</translation>
    </message>
    <message>
        <source>por Data de Embalagem e Data de Produção</source>
        <translation>by Packing Date and Production Date</translation>
    </message>
    <message>
        <source>por Produto e Data de Produção</source>
        <translation>by Product and Production Date</translation>
    </message>
    <message>
        <source>por Câmara</source>
        <translation>by Chamber</translation>
    </message>
    <message>
        <source>por Código de Rastreabilidade</source>
        <translation>by Traceability Code</translation>
    </message>
    <message>
        <source>por Produto, Data de Produção e Validade</source>
        <translation>by Product, Production Date and Expiry</translation>
    </message>
    <message>
        <source>por Produto, Data de Produção e SIF</source>
        <translation>by Product, Production Date and SIF</translation>
    </message>
    <message>
        <source>por Família e Grupo</source>
        <translation>by Family and Group</translation>
    </message>
    <message>
        <source>por Tipo Conversão</source>
        <translation>by Storage Type</translation>
    </message>
    <message>
        <source>por Classificação Abate</source>
        <translation>by Slaughter Grade</translation>
    </message>
    <message>
        <source>por Nomenclatura e Linha de Produto</source>
        <translation>by Nomenclature and Product Line</translation>
    </message>
    <message>
        <source>por Lote Separação</source>
        <translation>by Picking Lot</translation>
    </message>
    <message>
        <source>por Camara e Endereço</source>
        <translation>by Chamber and Address</translation>
    </message>
    <message>
        <source>por Almoxarifado</source>
        <translation>by Warehouse</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Aisle</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Apto</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Sintético</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Ordem Código</source>
        <translation>By Code</translation>
    </message>
    <message>
        <source>Ordem Alfabética</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>Agrupar Etiquetas Endereçadas</source>
        <translation>Group Addressed Labels</translation>
    </message>
</context>
<context>
    <name>FilterLookups</name>
    <message>
        <source>Produto não encontrado para esta linha ou não cadastrado no sistema!</source>
        <translation>Product not found for this line or not registered in the system!</translation>
    </message>
    <message>
        <source>Mix de Produto não encontrado ou não cadastrado no sistema!</source>
        <translation>Product mix not found or not registered in the system!</translation>
    </message>
    <message>
        <source>Endereço inválido ou não cadastrado.</source>
        <translation>Invalid or unregistered address.</translation>
    </message>
</context>
<context>
    <name>FilterSets</name>
    <message>
        <source>Salvar filtros como...</source>
        <translation>Save filters as...</translation>
    </message>
    <message>
        <source>Carregar</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>(nenhum conjunto salvo)</source>
        <translation>(no saved set)</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar filtros</source>
        <translation>Save filters</translation>
    </message>
    <message>
        <source>Nome do conjunto de filtros:</source>
        <translation>Name of the filter set:</translation>
    </message>
    <message>
        <source>Já existe um conjunto de filtros &quot;%1&quot;. Deseja substituí-lo?</source>
        <translation>A filter set &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>O conjunto de filtros &quot;%1&quot; não existe mais.</source>
        <translation>The filter set &quot;%1&quot; no longer exists.</translation>
    </message>
    <message>
        <source>O conjunto de filtros &quot;%1&quot; não pode ser lido: %2</source>
        <translation>The filter set &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Renomear filtros</source>
        <translation>Rename filters</translation>
    </message>
    <message>
        <source>Novo nome do conjunto de filtros:</source>
        <translation>New name of the filter set:</translation>
    </message>
    <message>
        <source>Já existe um conjunto de filtros &quot;%1&quot;.</source>
        <translation>A filter set &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>Excluir o conjunto de filtros &quot;%1&quot;?</source>
        <translation>Delete the filter set &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Inconsistencias</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>Lifecycle</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Gravando o arquivo PDF…</source>
        <translation>Writing the PDF file…</translation>
    </message>
    <message>
        <source>Gravando a planilha…</source>
        <translation>Writing the workbook…</translation>
    </message>
    <message>
        <source>Arquivo gravado: %1</source>
        <translation>File written: %1</translation>
    </message>
</context>
<context>
    <name>PrintForm5</name>
    <message>
        <source>O Arquivo informado já existe. 
Deseja sobrescrever o arquivo existente?</source>
        <translation>The file given already exists. 
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Exportação concluída! 
Deseja visualizar a planilha?</source>
        <translation>Export finished! 
Do you want to view the spreadsheet?</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Process Finished ::.</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>Error writing the file! Please check that Office or OpenOffice is installed.</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.
Verifique se algum destes softwares estão instalado!</source>
        <translation>Microsoft Excel or OpenOffice could not be started.
Please check that one of them is installed!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Gravando o arquivo PDF…</source>
        <translation>Writing the PDF file…</translation>
    </message>
</context>
<context>
    <name>RecordForms</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show the details of the selected item</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the data of the query</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the chart of the query</translation>
    </message>
</context>
<context>
    <name>RelatorioExportar</name>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No path was given to save the file. Please check!</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Imprimindo…</source>
        <translation>Printing…</translation>
    </message>
    <message>
        <source>%1
Páginas feitas: %2</source>
        <translation>%1
Pages made: %2</translation>
    </message>
    <message>
        <source>%1
Cancelando…</source>
        <translation>%1
Cancelling…</translation>
    </message>
    <message>
        <source>Gravando o arquivo PDF…</source>
        <translation>Writing the PDF file…</translation>
    </message>
    <message>
        <source>Preparando as páginas…</source>
        <translation>Preparing the pages…</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the whole content of the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
</context>
<context>
    <name>StockBands</name>
    <message>
        <source>Listar Caixas somente com produção &quot;Bloqueada&quot;</source>
        <translation>List only boxes of &quot;Blocked&quot; production</translation>
    </message>
    <message>
        <source>Listar Caixas com produção &quot;Bloqueada&quot;</source>
        <translation>List boxes of &quot;Blocked&quot; production</translation>
    </message>
    <message>
        <source> à </source>
        <translation> to </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Rua: </source>
        <translation>Aisle: </translation>
    </message>
    <message>
        <source> &lt;Todas&gt; </source>
        <translation> &lt;All&gt; </translation>
    </message>
    <message>
        <source>Coluna: </source>
        <translation>Column: </translation>
    </message>
    <message>
        <source>Nível: </source>
        <translation>Level: </translation>
    </message>
    <message>
        <source> &lt;Todos&gt; </source>
        <translation> &lt;All&gt; </translation>
    </message>
    <message>
        <source>Apto: </source>
        <translation>Slot: </translation>
    </message>
    <message>
        <source>Não Endereçadas</source>
        <translation>Not Addressed</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
</context>
<context>
    <name>StockGroupings</name>
    <message>
        <source>por Linha de Produto</source>
        <translation>by Product Line</translation>
    </message>
    <message>
        <source>Estoque Físico por Linha de Produto</source>
        <translation>Physical Stock by Product Line</translation>
    </message>
    <message>
        <source>por Contrato</source>
        <translation>by Contract</translation>
    </message>
    <message>
        <source>Estoque Físico por Contrato</source>
        <translation>Physical Stock by Contract</translation>
    </message>
    <message>
        <source>por Data de Produção</source>
        <translation>by Production Date</translation>
    </message>
    <message>
        <source>Estoque Físico por Data de Produção</source>
        <translation>Physical Stock by Production Date</translation>
    </message>
    <message>
        <source>por Data de Embalagem e Data de Produção</source>
        <translation>by Packing Date and Production Date</translation>
    </message>
    <message>
        <source>Estoque Físico por Data de Embalagem / Produção</source>
        <translation>Physical Stock by Packing / Production Date</translation>
    </message>
    <message>
        <source>por Produto e Data de Produção</source>
        <translation>by Product and Production Date</translation>
    </message>
    <message>
        <source>Estoque Físico por Produto e Data de Produção</source>
        <translation>Physical Stock by Product and Production Date</translation>
    </message>
    <message>
        <source>por Câmara</source>
        <translation>by Chamber</translation>
    </message>
    <message>
        <source>Estoque Físico por Câmara</source>
        <translation>Physical Stock by Chamber</translation>
    </message>
    <message>
        <source>por Código de Rastreabilidade</source>
        <translation>by Traceability Code</translation>
    </message>
    <message>
        <source>Estoque Físico por Código de Rastreabilidade</source>
        <translation>Physical Stock by Traceability Code</translation>
    </message>
    <message>
        <source>por Produto, Data de Produção e Validade</source>
        <translation>by Product, Production Date and Expiry</translation>
    </message>
    <message>
        <source>Estoque Físico Produto, Data Produção e Validade</source>
        <translation>Physical Stock Product, Production Date and Expiry</translation>
    </message>
    <message>
        <source>por Produto, Data de Produção e SIF</source>
        <translation>by Product, Production Date and SIF</translation>
    </message>
    <message>
        <source>Estoque Físico Produto, Data Produção e SIF</source>
        <translation>Physical Stock Product, Production Date and SIF</translation>
    </message>
    <message>
        <source>por Família e Grupo</source>
        <translation>by Family and Group</translation>
    </message>
    <message>
        <source>Estoque Físico por Família e Grupo</source>
        <translation>Physical Stock by Family and Group</translation>
    </message>
    <message>
        <source>por Tipo Conversão</source>
        <translation>by Storage Type</translation>
    </message>
    <message>
        <source>Estoque Físico por Tipo Conservação</source>
        <translation>Physical Stock by Storage Type</translation>
    </message>
    <message>
        <source>por Classificação Abate</source>
        <translation>by Slaughter Grade</translation>
    </message>
    <message>
        <source>Estoque Físico por Classificação Abate</source>
        <translation>Physical Stock by Slaughter Grade</translation>
    </message>
    <message>
        <source>por Nomenclatura e Linha de Produto</source>
        <translation>by Nomenclature and Product Line</translation>
    </message>
    <message>
        <source>Estoque Físico por Nomenclatura e Linha Produto</source>
        <translation>Physical Stock by Nomenclature and Product Line</translation>
    </message>
    <message>
        <source>por Lote Separação</source>
        <translation>by Picking Lot</translation>
    </message>
    <message>
        <source>Lote Separação</source>
        <translation>Picking Lot</translation>
    </message>
    <message>
        <source>por Camara e Endereço</source>
        <translation>by Chamber and Address</translation>
    </message>
    <message>
        <source>por Almoxarifado</source>
        <translation>by Warehouse</translation>
    </message>
    <message>
        <source>Estoque Físico por Almoxarifado</source>
        <translation>Physical Stock by Warehouse</translation>
    </message>
    <message>
        <source> (Analítico)</source>
        <translation> (Detailed)</translation>
    </message>
    <message>
        <source> (Sintético)</source>
        <translation> (Summary)</translation>
    </message>
</context>
<context>
    <name>StockLookups</name>
    <message>
        <source>&lt;Sem Câmara&gt;</source>
        <translation>&lt;No Chamber&gt;</translation>
    </message>
    <message>
        <source> &lt;Sem Contrato&gt;</source>
        <translation> &lt;No Contract&gt;</translation>
    </message>
</context>
<context>
    <name>StockRun</name>
    <message>
        <source>Não existe dados para Impressão</source>
        <translation>There is no data to print</translation>
    </message>
    <message>
        <source>Atenção! Para os parâmetros informados não existe dados para ser impresso!</source>
        <translation>Attention! There is no data to print for the parameters given!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Mix de Produto. Por favor verifique.</source>
        <translation>ATTENTION! The product mix must be given. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quebra por Classificação Abate só é possível para produtos do tipo Tendal.</source>
        <translation>ATTENTION! Grouping by slaughter grade is only possible for carcass products.</translation>
    </message>
    <message>
        <source>Período de Produção inválido!</source>
        <translation>Invalid production period!</translation>
    </message>
    <message>
        <source>Período de Embalagem inválido!</source>
        <translation>Invalid packing period!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a quantidade de Dias Estoque Inicial. Por favor verifique.</source>
        <translation>ATTENTION! The first number of days in stock must be given. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a quantidade de Dias Estoque Final. Por favor verifique.</source>
        <translation>ATTENTION! The last number of days in stock must be given. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade de Dias Estoque Final não pode ser menor que a quantidade de Dias Estoque Inicial. Por favor verifique.</source>
        <translation>ATTENTION! The last number of days in stock cannot be less than the first. Please check.</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Campo Inválido: %1</source>
        <translation>Invalid Field: %1</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA!  Não é possivel utilizar a opção de Filtro por Data Base existem etiquetas expedidas ou canceladas sem registro no campo data movimentação saída</source>
        <translation>OPERATION NOT ALLOWED!  The base date filter cannot be used: there are shipped or cancelled labels without a date in the outgoing movement field</translation>
    </message>
    <message>
        <source>(0) - Todas </source>
        <translation>(0) - All </translation>
    </message>
</context>
<context>
    <name>StockWindow</name>
    <message>
        <source>Almoxarifado não localizado!</source>
        <translation>Warehouse not found!</translation>
    </message>
    <message>
        <source>..:: Atenção ::..</source>
        <translation>..:: Attention ::..</translation>
    </message>
    <message>
        <source>EST03 - Estoque Físico de Produto Acabado</source>
        <translation>EST03 - Physical Stock of Finished Product</translation>
    </message>
    <message>
        <source>&amp;Filtros</source>
        <translation>&amp;Filters</translation>
    </message>
    <message>
        <source>Salvar, carregar, renomear e excluir conjuntos de filtros</source>
        <translation>Save, load, rename and delete filter sets</translation>
    </message>
</context>
<context>
    <name>StockWorkbook</name>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Grand total</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Endereçada</source>
        <translation>Addressed</translation>
    </message>
</context>
<context>
    <name>UVorna</name>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
</TS>
