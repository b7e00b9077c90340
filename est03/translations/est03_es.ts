<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Batch</name>
    <message>
        <source>%1 páginas, %2 caixas, %3:%4</source>
        <translation>%1 páginas, %2 cajas, %3:%4</translation>
    </message>
    <message>
        <source>%1 páginas, </source>
        <translation>%1 páginas, </translation>
    </message>
    <message>
        <source>%1 caixas, %2 kg → </source>
        <translation>%1 cajas, %2 kg → </translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>arquivo do banco de dados inexistente: %1</source>
        <translation>archivo de la base de datos inexistente: %1</translation>
    </message>
    <message>
        <source>, enviado por e-mail a %1</source>
        <translation>, enviado por correo electrónico a %1</translation>
    </message>
</context>
<context>
    <name>BatchMail</name>
    <message>
        <source>[mail] %1= em %2 ou %3</source>
        <translation>[mail] %1= en %2 o %3</translation>
    </message>
    <message>
        <source>e-mail não enviado: %1</source>
        <translation>correo electrónico no enviado: %1</translation>
    </message>
    <message>
        <source>informe o servidor: %1</source>
        <translation>indique el servidor: %1</translation>
    </message>
    <message>
        <source>informe o remetente: %1</source>
        <translation>indique el remitente: %1</translation>
    </message>
    <message>
        <source>remetente inválido (local@domínio): &quot;%1&quot;; %2</source>
        <translation>remitente inválido (local@dominio): &quot;%1&quot;; %2</translation>
    </message>
    <message>
        <source>modo TLS desconhecido &quot;%1&quot; (starttls, ssl ou none): %2</source>
        <translation>modo TLS desconocido &quot;%1&quot; (starttls, ssl o none): %2</translation>
    </message>
    <message>
        <source>porta inválida &quot;%1&quot;: %2</source>
        <translation>puerto inválido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>arquivo de certificados ilegível: %1 (%2)</source>
        <translation>archivo de certificados ilegible: %1 (%2)</translation>
    </message>
    <message>
        <source>Relatório: %1</source>
        <translation>Informe: %1</translation>
    </message>
    <message>
        <source>Filtros: %1</source>
        <translation>Filtros: %1</translation>
    </message>
    <message>
        <source>Estoque em: %1</source>
        <translation>Stock en: %1</translation>
    </message>
    <message>
        <source>Arquivos anexos:</source>
        <translation>Archivos adjuntos:</translation>
    </message>
    <message>
        <source>Enviado pelo est03, agendado nesta instalação.</source>
        <translation>Enviado por est03, programado en esta instalación.</translation>
    </message>
    <message>
        <source> (servidor: %1)</source>
        <translation> (servidor: %1)</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Hoje</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
</context>
<context>
    <name>F_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Mensaje Mostrado ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Mensaje Técnico ******</translation>
    </message>
</context>
<context>
    <name>F_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Parar a geração do relatório</source>
        <translation>Detener la generación del informe</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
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
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Localizar ...</source>
        <translation>Buscar ...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Localizar próxima</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Página %1 de %2…</source>
        <translation>Página %1 de %2…</translation>
    </message>
    <message>
        <source>Gravar o relatório em um arquivo PDF ou em uma planilha Excel</source>
        <translation>Guardar el informe en un archivo PDF o en una hoja de cálculo Excel</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Arquivo PDF ...</source>
        <translation>Archivo PDF ...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Planilha Excel ...</source>
        <translation>Hoja de cálculo Excel ...</translation>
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
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Pesquisar (F3)</source>
        <translation>Buscar (F3)</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>Linha de Produto</source>
        <translation>Línea de Producto</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Tipo Conservação</source>
        <translation>Tipo Conservación</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Código Producto</translation>
    </message>
    <message>
        <source>    Mix de Produto</source>
        <translation>    Mix de Producto</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Tipo Produto</source>
        <translation>Tipo Producto</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deshuese</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Menudos</translation>
    </message>
    <message>
        <source>Sub-Produto</source>
        <translation>Subproducto</translation>
    </message>
    <message>
        <source>           Data Base</source>
        <translation>           Fecha Base</translation>
    </message>
    <message>
        <source>    Data Produção</source>
        <translation>    Fecha Producción</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Dias Estoque</source>
        <translation>Días Stock</translation>
    </message>
    <message>
        <source>à</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Espécie Movimento</source>
        <translation>Especie Movimiento</translation>
    </message>
    <message>
        <source> Data Embalagem</source>
        <translation> Fecha Embalaje</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>Listar Somente Caixas em Câmaras Disponíveis para Venda</source>
        <translation>Listar Solo Cajas en Cámaras Disponibles para Venta</translation>
    </message>
    <message>
        <source>Produção Bloqueada</source>
        <translation>Producción Bloqueada</translation>
    </message>
    <message>
        <source>Listar</source>
        <translation>Listar</translation>
    </message>
    <message>
        <source>Não Listar</source>
        <translation>No Listar</translation>
    </message>
    <message>
        <source>Lista somente bloqueadas</source>
        <translation>Lista solo bloqueadas</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>por Linha de Produto</source>
        <translation>por Línea de Producto</translation>
    </message>
    <message>
        <source>por Contrato</source>
        <translation>por Contrato</translation>
    </message>
    <message>
        <source>por Data de Produção</source>
        <translation>por Fecha de Producción</translation>
    </message>
    <message>
        <source>por Data de Embalagem e Data de Produção</source>
        <translation>por Fecha de Embalaje y Fecha de Producción</translation>
    </message>
    <message>
        <source>por Produto e Data de Produção</source>
        <translation>por Producto y Fecha de Producción</translation>
    </message>
    <message>
        <source>por Câmara</source>
        <translation>por Cámara</translation>
    </message>
    <message>
        <source>por Código de Rastreabilidade</source>
        <translation>por Código de Trazabilidad</translation>
    </message>
    <message>
        <source>por Produto, Data de Produção e Validade</source>
        <translation>por Producto, Fecha de Producción y Vencimiento</translation>
    </message>
    <message>
        <source>por Produto, Data de Produção e SIF</source>
        <translation>por Producto, Fecha de Producción y SIF</translation>
    </message>
    <message>
        <source>por Família e Grupo</source>
        <translation>por Familia y Grupo</translation>
    </message>
    <message>
        <source>por Tipo Conversão</source>
        <translation>por Tipo Conservación</translation>
    </message>
    <message>
        <source>por Classificação Abate</source>
        <translation>por Clasificación Faena</translation>
    </message>
    <message>
        <source>por Nomenclatura e Linha de Produto</source>
        <translation>por Nomenclatura y Línea de Producto</translation>
    </message>
    <message>
        <source>por Lote Separação</source>
        <translation>por Lote Separación</translation>
    </message>
    <message>
        <source>por Camara e Endereço</source>
        <translation>por Cámara y Dirección</translation>
    </message>
    <message>
        <source>por Almoxarifado</source>
        <translation>por Almacén</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Apto</source>
        <translation>Apto</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Analítico</translation>
    </message>
    <message>
        <source>Sintético</source>
        <translation>Sintético</translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Ordem Código</source>
        <translation>Orden Código</translation>
    </message>
    <message>
        <source>Ordem Alfabética</source>
        <translation>Orden Alfabético</translation>
    </message>
    <message>
        <source>Agrupar Etiquetas Endereçadas</source>
        <translation>Agrupar Etiquetas con Dirección</translation>
    </message>
</context>
<context>
    <name>FilterLookups</name>
    <message>
        <source>Produto não encontrado para esta linha ou não cadastrado no sistema!</source>
        <translation>¡Producto no encontrado para esta línea o no registrado en el sistema!</translation>
    </message>
    <message>
        <source>Mix de Produto não encontrado ou não cadastrado no sistema!</source>
        <translation>¡Mix de Producto no encontrado o no registrado en el sistema!</translation>
    </message>
    <message>
        <source>Endereço inválido ou não cadastrado.</source>
        <translation>Dirección inválida o no registrada.</translation>
    </message>
</context>
<context>
    <name>FilterSets</name>
    <message>
        <source>Salvar filtros como...</source>
        <translation>Guardar filtros como...</translation>
    </message>
    <message>
        <source>Carregar</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>(nenhum conjunto salvo)</source>
        <translation>(ningún conjunto guardado)</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar filtros</source>
        <translation>Guardar filtros</translation>
    </message>
    <message>
        <source>Nome do conjunto de filtros:</source>
        <translation>Nombre del conjunto de filtros:</translation>
    </message>
    <message>
        <source>Já existe um conjunto de filtros &quot;%1&quot;. Deseja substituí-lo?</source>
        <translation>Ya existe un conjunto de filtros &quot;%1&quot;. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>O conjunto de filtros &quot;%1&quot; não existe mais.</source>
        <translation>El conjunto de filtros &quot;%1&quot; ya no existe.</translation>
    </message>
    <message>
        <source>O conjunto de filtros &quot;%1&quot; não pode ser lido: %2</source>
        <translation>El conjunto de filtros &quot;%1&quot; no se puede leer: %2</translation>
    </message>
    <message>
        <source>Renomear filtros</source>
        <translation>Renombrar filtros</translation>
    </message>
    <message>
        <source>Novo nome do conjunto de filtros:</source>
        <translation>Nuevo nombre del conjunto de filtros:</translation>
    </message>
    <message>
        <source>Já existe um conjunto de filtros &quot;%1&quot;.</source>
        <translation>Ya existe un conjunto de filtros &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Excluir o conjunto de filtros &quot;%1&quot;?</source>
        <translation>¿Eliminar el conjunto de filtros &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Inconsistencias</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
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
        <translation>La fecha/hora del servidor es muy diferente de la de la computadora local.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Gravando o arquivo PDF…</source>
        <translation>Grabando el archivo PDF…</translation>
    </message>
    <message>
        <source>Gravando a planilha…</source>
        <translation>Guardando la hoja de cálculo…</translation>
    </message>
    <message>
        <source>Arquivo gravado: %1</source>
        <translation>Archivo guardado: %1</translation>
    </message>
</context>
<context>
    <name>PrintForm5</name>
    <message>
        <source>O Arquivo informado já existe. 
Deseja sobrescrever o arquivo existente?</source>
        <translation>El archivo informado ya existe. 
¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Exportação concluída! 
Deseja visualizar a planilha?</source>
        <translation>¡Exportación concluida! 
¿Desea ver la planilla?</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Proceso Concluido ::.</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>¡Error al generar el archivo! Por favor verifique si está instalado el programa: Office u OpenOffice.</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.
Verifique se algum destes softwares estão instalado!</source>
        <translation>No fue posible iniciar Microsoft Excel u OpenOffice.
¡Verifique si alguno de estos programas está instalado!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Gravando o arquivo PDF…</source>
        <translation>Grabando el archivo PDF…</translation>
    </message>
</context>
<context>
    <name>RecordForms</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del ítem seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>RelatorioExportar</name>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Imprimindo…</source>
        <translation>Imprimiendo…</translation>
    </message>
    <message>
        <source>%1
Páginas feitas: %2</source>
        <translation>%1
Páginas hechas: %2</translation>
    </message>
    <message>
        <source>%1
Cancelando…</source>
        <translation>%1
Cancelando…</translation>
    </message>
    <message>
        <source>Gravando o arquivo PDF…</source>
        <translation>Grabando el archivo PDF…</translation>
    </message>
    <message>
        <source>Preparando as páginas…</source>
        <translation>Preparando las páginas…</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado por</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Seleccionar &amp;Todo</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
</context>
<context>
    <name>StockBands</name>
    <message>
        <source>Listar Caixas somente com produção &quot;Bloqueada&quot;</source>
        <translation>Listar Cajas solo con producción &quot;Bloqueada&quot;</translation>
    </message>
    <message>
        <source>Listar Caixas com produção &quot;Bloqueada&quot;</source>
        <translation>Listar Cajas con producción &quot;Bloqueada&quot;</translation>
    </message>
    <message>
        <source> à </source>
        <translation> a </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Rua: </source>
        <translation>Calle: </translation>
    </message>
    <message>
        <source> &lt;Todas&gt; </source>
        <translation> &lt;Todas&gt; </translation>
    </message>
    <message>
        <source>Coluna: </source>
        <translation>Columna: </translation>
    </message>
    <message>
        <source>Nível: </source>
        <translation>Nivel: </translation>
    </message>
    <message>
        <source> &lt;Todos&gt; </source>
        <translation> &lt;Todos&gt; </translation>
    </message>
    <message>
        <source>Apto: </source>
        <translation>Apto: </translation>
    </message>
    <message>
        <source>Não Endereçadas</source>
        <translation>Sin Dirección</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
</context>
<context>
    <name>StockGroupings</name>
    <message>
        <source>por Linha de Produto</source>
        <translation>por Línea de Producto</translation>
    </message>
    <message>
        <source>Estoque Físico por Linha de Produto</source>
        <translation>Stock Físico por Línea de Producto</translation>
    </message>
    <message>
        <source>por Contrato</source>
        <translation>por Contrato</translation>
    </message>
    <message>
        <source>Estoque Físico por Contrato</source>
        <translation>Stock Físico por Contrato</translation>
    </message>
    <message>
        <source>por Data de Produção</source>
        <translation>por Fecha de Producción</translation>
    </message>
    <message>
        <source>Estoque Físico por Data de Produção</source>
        <translation>Stock Físico por Fecha de Producción</translation>
    </message>
    <message>
        <source>por Data de Embalagem e Data de Produção</source>
        <translation>por Fecha de Embalaje y Fecha de Producción</translation>
    </message>
    <message>
        <source>Estoque Físico por Data de Embalagem / Produção</source>
        <translation>Stock Físico por Fecha de Embalaje / Producción</translation>
    </message>
    <message>
        <source>por Produto e Data de Produção</source>
        <translation>por Producto y Fecha de Producción</translation>
    </message>
    <message>
        <source>Estoque Físico por Produto e Data de Produção</source>
        <translation>Stock Físico por Producto y Fecha de Producción</translation>
    </message>
    <message>
        <source>por Câmara</source>
        <translation>por Cámara</translation>
    </message>
    <message>
        <source>Estoque Físico por Câmara</source>
        <translation>Stock Físico por Cámara</translation>
    </message>
    <message>
        <source>por Código de Rastreabilidade</source>
        <translation>por Código de Trazabilidad</translation>
    </message>
    <message>
        <source>Estoque Físico por Código de Rastreabilidade</source>
        <translation>Stock Físico por Código de Trazabilidad</translation>
    </message>
    <message>
        <source>por Produto, Data de Produção e Validade</source>
        <translation>por Producto, Fecha de Producción y Vencimiento</translation>
    </message>
    <message>
        <source>Estoque Físico Produto, Data Produção e Validade</source>
        <translation>Stock Físico Producto, Fecha Producción y Vencimiento</translation>
    </message>
    <message>
        <source>por Produto, Data de Produção e SIF</source>
        <translation>por Producto, Fecha de Producción y SIF</translation>
    </message>
    <message>
        <source>Estoque Físico Produto, Data Produção e SIF</source>
        <translation>Stock Físico Producto, Fecha Producción y SIF</translation>
    </message>
    <message>
        <source>por Família e Grupo</source>
        <translation>por Familia y Grupo</translation>
    </message>
    <message>
        <source>Estoque Físico por Família e Grupo</source>
        <translation>Stock Físico por Familia y Grupo</translation>
    </message>
    <message>
        <source>por Tipo Conversão</source>
        <translation>por Tipo Conservación</translation>
    </message>
    <message>
        <source>Estoque Físico por Tipo Conservação</source>
        <translation>Stock Físico por Tipo Conservación</translation>
    </message>
    <message>
        <source>por Classificação Abate</source>
        <translation>por Clasificación Faena</translation>
    </message>
    <message>
        <source>Estoque Físico por Classificação Abate</source>
        <translation>Stock Físico por Clasificación Faena</translation>
    </message>
    <message>
        <source>por Nomenclatura e Linha de Produto</source>
        <translation>por Nomenclatura y Línea de Producto</translation>
    </message>
    <message>
        <source>Estoque Físico por Nomenclatura e Linha Produto</source>
        <translation>Stock Físico por Nomenclatura y Línea Producto</translation>
    </message>
    <message>
        <source>por Lote Separação</source>
        <translation>por Lote Separación</translation>
    </message>
    <message>
        <source>Lote Separação</source>
        <translation>Lote Separación</translation>
    </message>
    <message>
        <source>por Camara e Endereço</source>
        <translation>por Cámara y Dirección</translation>
    </message>
    <message>
        <source>por Almoxarifado</source>
        <translation>por Almacén</translation>
    </message>
    <message>
        <source>Estoque Físico por Almoxarifado</source>
        <translation>Stock Físico por Almacén</translation>
    </message>
    <message>
        <source> (Analítico)</source>
        <translation> (Analítico)</translation>
    </message>
    <message>
        <source> (Sintético)</source>
        <translation> (Sintético)</translation>
    </message>
</context>
<context>
    <name>StockLookups</name>
    <message>
        <source>&lt;Sem Câmara&gt;</source>
        <translation>&lt;Sin Cámara&gt;</translation>
    </message>
    <message>
        <source> &lt;Sem Contrato&gt;</source>
        <translation> &lt;Sin Contrato&gt;</translation>
    </message>
</context>
<context>
    <name>StockRun</name>
    <message>
        <source>Não existe dados para Impressão</source>
        <translation>No existen datos para imprimir</translation>
    </message>
    <message>
        <source>Atenção! Para os parâmetros informados não existe dados para ser impresso!</source>
        <translation>¡Atención! ¡Para los parámetros informados no existen datos para imprimir!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Mix de Produto. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar el Mix de Producto. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quebra por Classificação Abate só é possível para produtos do tipo Tendal.</source>
        <translation>¡ATENCIÓN! El agrupamiento por Clasificación Faena solo es posible para productos del tipo Tendal.</translation>
    </message>
    <message>
        <source>Período de Produção inválido!</source>
        <translation>¡Período de Producción inválido!</translation>
    </message>
    <message>
        <source>Período de Embalagem inválido!</source>
        <translation>¡Período de Embalaje inválido!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a quantidade de Dias Estoque Inicial. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la cantidad de Días Stock Inicial. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a quantidade de Dias Estoque Final. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la cantidad de Días Stock Final. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade de Dias Estoque Final não pode ser menor que a quantidade de Dias Estoque Inicial. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La cantidad de Días Stock Final no puede ser menor que la cantidad de Días Stock Inicial. Por favor verifique.</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>Campo Inválido: %1</source>
        <translation>Campo Inválido: %1</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA!  Não é possivel utilizar a opção de Filtro por Data Base existem etiquetas expedidas ou canceladas sem registro no campo data movimentação saída</source>
        <translation>¡OPERACIÓN NO PERMITIDA!  No es posible utilizar la opción de Filtro por Fecha Base: existen etiquetas expedidas o canceladas sin registro en el campo fecha de movimiento de salida</translation>
    </message>
    <message>
        <source>(0) - Todas </source>
        <translation>(0) - Todas </translation>
    </message>
</context>
<context>
    <name>StockWindow</name>
    <message>
        <source>Almoxarifado não localizado!</source>
        <translation>¡Almacén no encontrado!</translation>
    </message>
    <message>
        <source>..:: Atenção ::..</source>
        <translation>..:: Atención ::..</translation>
    </message>
    <message>
        <source>EST03 - Estoque Físico de Produto Acabado</source>
        <translation>EST03 - Stock Físico de Producto Terminado</translation>
    </message>
    <message>
        <source>&amp;Filtros</source>
        <translation>&amp;Filtros</translation>
    </message>
    <message>
        <source>Salvar, carregar, renomear e excluir conjuntos de filtros</source>
        <translation>Guardar, cargar, renombrar y eliminar conjuntos de filtros</translation>
    </message>
</context>
<context>
    <name>StockWorkbook</name>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha producción</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Fecha vencimiento</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Endereçada</source>
        <translation>Con dirección</translation>
    </message>
</context>
<context>
    <name>UVorna</name>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
</TS>
