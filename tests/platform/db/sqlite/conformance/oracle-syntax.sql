-- Oracle syntax SQLite lacks: EXTRACT, DATE literals, TRIM ... FROM, CURRENT_DATE; and the
-- constructs outside the portable subset, refused.

-- EXTRACT of year, month and day, late in the day
SELECT EXTRACT(YEAR FROM TO_DATE('31/12/2026 23:59:59', 'DD/MM/YYYY HH24:MI:SS')), EXTRACT(MONTH FROM TO_DATE('31/12/2026 23:59:59', 'DD/MM/YYYY HH24:MI:SS')), EXTRACT(DAY FROM TO_DATE('31/12/2026 23:59:59', 'DD/MM/YYYY HH24:MI:SS')) FROM DUAL
=> 2026 | 12 | 31

-- EXTRACT of a bound date and of an expression
-- bind D = date 2024-02-29
SELECT EXTRACT(MONTH FROM :D), EXTRACT(DAY FROM :D + 1), EXTRACT(YEAR FROM SYSDATE) FROM DUAL
=> 2 | 1 | 2026

-- EXTRACT of a null date
-- bind D = null
SELECT EXTRACT(YEAR FROM :D) FROM DUAL
=> NULL

-- EXTRACT of an hour from a date is refused
SELECT EXTRACT(HOUR FROM SYSDATE) FROM DUAL
=> error EXTRACT(HOUR FROM ...) is not supported on a date

-- DATE literals are dates
SELECT TO_CHAR(DATE '2026-01-31', 'DD/MM/YYYY HH24:MI'), DATE '2026-03-01' - DATE '2026-02-01', TO_CHAR(ADD_MONTHS(DATE '2026-01-31', 1), 'DD/MM/YYYY') FROM DUAL
=> '31/01/2026 00:00' | 28 | '28/02/2026'

-- A DATE literal compares with a date
SELECT COUNT(*) FROM DUAL WHERE SYSDATE > DATE '2026-12-15' AND SYSDATE < DATE '2026-12-16'
=> 1

-- A DATE literal of a day that does not exist
SELECT DATE '2026-02-29' FROM DUAL
=> error ORA-01847

-- TRIM of leading, trailing and both sides
SELECT TRIM(LEADING '0' FROM '00120'), TRIM(TRAILING '0' FROM '00120'), TRIM(BOTH '0' FROM '00120'), TRIM('0' FROM '00120'), TRIM('  x  ') FROM DUAL
=> '120' | '0012' | '12' | '12' | 'x'

-- TRIM of blanks when no character is given
SELECT '[' || TRIM(LEADING FROM '  x  ') || ']', '[' || TRIM(TRAILING FROM '  x  ') || ']' FROM DUAL
=> '[x  ]' | '[  x]'

-- TRIM of everything is null, and of a null character too
SELECT TRIM(BOTH 'x' FROM 'xxx'), TRIM(NULL FROM 'abc') FROM DUAL
=> NULL | NULL

-- CURRENT_DATE is a date: today, at the clock's time
SELECT TO_CHAR(CURRENT_DATE, 'DD/MM/YYYY'), TRUNC(CURRENT_DATE) - TRUNC(SYSDATE) FROM DUAL
=> '15/12/2026' | 0

-- (+) outer joins are refused
SELECT 1 FROM DUAL A, DUAL B WHERE A.DUMMY = B.DUMMY (+)
=> error (+) outer joins are not supported: write LEFT JOIN ... ON

-- ROWNUM is refused
SELECT 1 FROM DUAL WHERE ROWNUM = 1
=> error ROWNUM is not supported: number the rows with ROW_NUMBER() OVER (ORDER BY ...)

-- CONNECT BY is refused
SELECT LEVEL FROM DUAL CONNECT BY LEVEL <= 3
=> error CONNECT BY is not supported: write a recursive WITH query
