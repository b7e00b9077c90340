-- Behaviours that already give Oracle's answers and must stay so.

-- DECODE compares a null with a null as equal
SELECT DECODE(NULL, NULL, 'igual', 'diferente') FROM DUAL
=> 'igual'

-- DECODE without a match and without a default is null
SELECT DECODE(1, 2, 'a') FROM DUAL
=> NULL

-- NVL and NVL2 on null
SELECT NVL(NULL, 5), NVL2(NULL, 'a', 'b'), NVL2(0, 'a', 'b') FROM DUAL
=> 5 | 'b' | 'a'

-- Number formats under the plant's national settings (decimal comma, dot groups)
SELECT TO_CHAR(1234.5, 'FM999G990D00'), TO_CHAR(0.5, 'FM990D000'), TO_CHAR(-7, 'FM990') FROM DUAL
=> '1.234,50' | '0,500' | '-7'

-- Date formats and TO_DATE
SELECT TO_CHAR(TO_DATE('15/12/2026 08:36', 'DD/MM/YYYY HH24:MI'), 'DD/MM/YYYY HH24:MI:SS') FROM DUAL
=> '15/12/2026 08:36:00'

-- A day that does not exist is refused
SELECT TO_DATE('31/02/2026', 'DD/MM/YYYY') FROM DUAL
=> error ORA-01839

-- Truncating a date keeps the day
SELECT TO_CHAR(TRUNC(TO_DATE('15/12/2026 08:36', 'DD/MM/YYYY HH24:MI')), 'DD/MM/YYYY HH24:MI') FROM DUAL
=> '15/12/2026 00:00'

-- SYSDATE is the server's clock, truncated to its day
SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS'), TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY HH24:MI') FROM DUAL
=> '15/12/2026 14:30:45' | '15/12/2026 00:00'

-- Whole days between two dates
SELECT TRUNC(SYSDATE) - TO_DATE('01/12/2026', 'DD/MM/YYYY') FROM DUAL
=> 14

-- SUBSTR, INSTR and LPAD
SELECT SUBSTR('FRIGORIFICO', 3, 4), SUBSTR('ABC', -2), INSTR('ABCABC', 'BC', 1, 2), LPAD('7', 3, '0') FROM DUAL
=> 'IGOR' | 'BC' | 5 | '007'

-- MINUS leaves the rows of the first query that the second lacks
SELECT 1 FROM DUAL MINUS SELECT 2 FROM DUAL
=> 1

-- Literals holding comment marks, a colon and a doubled quote are text, not syntax
SELECT 'a--b', 'c/*d*/', 'e:x', 'it''s' FROM DUAL
=> 'a--b' | 'c/*d*/' | 'e:x' | 'it''s'

-- A parameter bound as a number compares with a number column
-- bind CODIGO = integer 1
SELECT COUNT(*) FROM DUAL WHERE 1 = :CODIGO
=> 1
