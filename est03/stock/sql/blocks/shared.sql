-- Blocks the stock family's templates share, each written once and included where it
-- stands (--@include blocks/shared.sql#NAME), at the including line's indentation.

-- The window's filters every branch applies, each behind its optional-clause marker.
--@fragment window_filters
--@include shared.sql#filters_before_date CAMARA=CA
/*P_DATA(I)*/ AND V.DATA_PRODUCAO BETWEEN :P_DATA_INICIAL AND :P_DATA_FINAL /*P_DATA(F)*/
--@include shared.sql#filters_after_date CAMARA=CA
--@end

-- The window's filters before the production date's (a member with its own date clause
-- writes that between the two), the chamber's table under the name given.
--@fragment filters_before_date
/*P_CODIGO_EMPRESA(I)*/ AND A.CODIGO_EMPRESA  = :P_CODIGO_EMPRESA /*P_CODIGO_EMPRESA(F)*/
/*P_LINHA(I)*/ AND V.SEQUENCIAL_LINHA      = :P_LINHA /*P_LINHA(F)*/
/*P_CONTRATO(I)*/ AND V.ID_ORDEM_VENDA        = :P_CONTRATO /*P_CONTRATO(F)*/
/*SEM_CONTRATO(I)*/ AND V.ID_ORDEM_VENDA      IS NULL /*SEM_CONTRATO(F)*/
/*P_CAMARA(I)*/ AND ${CAMARA}.CODIGO_CAMARA           = :P_CAMARA /*P_CAMARA(F)*/
/*P_SEM_CAMARA(I)*/ AND V.ID_CAMARA IS NULL /*P_SEM_CAMARA(F)*/
--@end

--@fragment filters_after_date
/*P_DATA_EMBALAGEM(I)*/ AND V.DATA_ETIQUETA BETWEEN :P_DATA_EMBALAGEM_INI AND :P_DATA_EMBALAGEM_FIM /*P_DATA_EMBALAGEM(F)*/
/*P_ALMOXARIFADO(I)*/ AND V.CODIGO_ALMOXARIFADO = :P_ALMOXARIFADO /*P_ALMOXARIFADO(F)*/
/*P_ESPECIE_MOVIMENTO(I)*/ AND V.ESPECIE_MOVIMENTO IN (SELECT CARACTER FROM VORNA.CLAUSULA_IN WHERE CHAVE = 3) /*P_ESPECIE_MOVIMENTO(F)*/
/*P_MIX_PRODUTO(I)*/ AND V.SEQUENCIAL_PRODUTO IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 4) /*P_MIX_PRODUTO(F)*/
/*P_DATA_BASE(I)*/ AND (((V.DATA_MOVIMENTACAO_SAIDA > :DATA_BASE) OR (V.DATA_MOVIMENTACAO_SAIDA IS NULL)) AND (V.DATA_ETIQUETA <= :DATA_BASE)) /*P_DATA_BASE(F)*/
/*P_ID_TIPO_CONSERVACAO(I)*/ AND V.ID_TIPO_CONSERVACAO = :P_ID_TIPO_CONSERVACAO /*P_ID_TIPO_CONSERVACAO(F)*/
/*P_DISPONIVEL_VENDA(I)*/ AND NVL(${CAMARA}.NAO_DISPONIVEL_VENDA,0) = 0 /*P_DISPONIVEL_VENDA(F)*/
/*P_LOTE_ABATE(I)*/ AND V.ID IN (SELECT QL.ID_LOTE_ENTRADA FROM VORNA_PCP.QUARTEIO QL
            JOIN VORNA_PEC.REGISTRO_ABATE RL ON RL.ID_REGISTRO_ABATE = QL.ID_REGISTRO_ABATE
            JOIN VORNA_PEC.LOTE_ABATE LL ON LL.ID_LOTE_ABATE = RL.ID_LOTE_ABATE
           WHERE LL.NUMERO_LOTE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)) /*P_LOTE_ABATE(F)*/
--@end

-- What every branch of a box list selects of each box: what the pages print and what the
-- workbook's sheet "Caixas" lists.
--@fragment box_columns
SELECT V.PESO,
       V.NUMERO_CAIXA,
       V.DATA_PRODUCAO,
       V.CODIGO_PRODUTO,
       V.DESCRICAO_PRODUTO,
       V.DATA_VALIDADE,
       V.QUANTIDADE,
       CA.CODIGO_CAMARA,
       (SELECT E.DESCRICAO FROM VORNA_MAT.ENDERECO_ALMOXARIFADO E
        WHERE E.ID_ENDERECO_ALMOXARIFADO = V.ID_ENDERECO_ALMOXARIFADO) DESCRICAO_ENDERECO,
       USER USUARIO
--@end


-- A synthetic member's totals of its group's boxes: counted and weighed apart with and
-- without a chamber address, all together, their average, and the pieces.
--@fragment totals
COUNT(DECODE(${T}.ID_CAMARA,NULL,NVL(${T}.PESO,0))) CAIXAS_NAO_END,
SUM(DECODE(${T}.ID_CAMARA,NULL,NVL(${T}.PESO,0))) PESO_NAO_END,
COUNT(DECODE(${T}.ID_CAMARA,NULL,NULL,NVL(${T}.PESO,0))) CAIXAS_END,
SUM(DECODE(${T}.ID_CAMARA,NULL,NULL,NVL(${T}.PESO,0))) PESO_END,
COUNT(NVL(${T}.PESO,0)) CAIXAS,
SUM(NVL(${T}.PESO,0)) PESO,
SUM(NVL(${T}.PESO,0)) / COUNT(NVL(${T}.PESO,0)) MEDIA,
SUM(DECODE(${T}.ID_CAMARA,NULL,NULL,NVL(${T}.QUANTIDADE,0))) QTDE_ENDERECADA,
SUM(DECODE(${T}.ID_CAMARA,NULL,NVL(${T}.QUANTIDADE,0), NULL)) QTDE_NAO_ENDERECADAS,
SUM(${T}.QUANTIDADE) QUANTIDADE,
--@end

-- The filters echoed on every row for the report's header: the company's name, the codes
-- and dates given, the user.
--@fragment echo_columns
--@include shared.sql#echo_filters
USER USUARIO,
--@end

-- The same without the user, for a member that writes the user's column its own way.
--@fragment echo_filters
(SELECT '(' || TO_CHAR(CODIGO_EMPRESA,'09') || ') - ' || RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA
  WHERE CODIGO_EMPRESA = :P_CODIGO_EMPRESA
 UNION ALL
 SELECT :P_EMPRESA_TODAS FROM DUAL WHERE :P_CODIGO_EMPRESA = 0) P_EMPRESA,
:P_LINHA P_LINHA,
:P_CAMARA P_CAMARA,
:P_CONTRATO P_CONTRATO,
:P_DATA_INICIAL P_DATA_INICIAL,
:P_DATA_FINAL P_DATA_FINAL,
:DATA_BASE DATA_BASE,
--@end

-- What keeps a box ("E") in a branch: not cancelled nor shipped unless a base date reaches
-- back, of a product class asked for. The line before it holds the first condition.
--@fragment e_branch_stock
AND V.EXPEDIDO = DECODE(:FILTRA_DATA_BASE, 1, V.EXPEDIDO, 0)
/*EM_ESTOQUE(I)*/ AND V.CANCELADO = 0 AND V.EXPEDIDO = 0 /*EM_ESTOQUE(F)*/
AND V.TIPO = 'E'
AND ((V.TIPO_CLASSIFICACAO = 'CCO' AND :P_TENDAL = 1) OR
 (V.TIPO_CLASSIFICACAO = 'CSO' AND :P_DESOSSA = 1) OR
 (V.TIPO_CLASSIFICACAO = 'MIU' AND :P_MIUDO = 1) OR
 (V.TIPO_CLASSIFICACAO = 'SUB' AND :P_SUBPRODUTO = 1))
--@end

-- What keeps a carcass tag ("G") in a branch: the same, released into stock and not out of
-- it, Tendal only.
--@fragment g_branch_stock
AND V.EXPEDIDO = DECODE(:FILTRA_DATA_BASE, 1, V.EXPEDIDO, 0)
/*EM_ESTOQUE(I)*/ AND V.CANCELADO = 0 AND V.EXPEDIDO = 0 /*EM_ESTOQUE(F)*/
AND V.TIPO = 'G'
AND V.LIBERADO_ENTRADA = DECODE(:FILTRA_DATA_BASE, 1, V.LIBERADO_ENTRADA, 1)
AND V.LIBERADO_SAIDA = 0
AND :P_TENDAL = 1
--@end
