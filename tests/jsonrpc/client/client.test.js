// The JSON-RPC library editors use (vscode-jsonrpc, as in the LSP 3.17
// protocol package) talking to the test server over its standard streams.
'use strict';

const { test, beforeEach, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const rpc = require('vscode-jsonrpc/node');
const { startServer, exitWithin, waitFor, frame } = require('./server');

let server;
let connection;
let logged;

beforeEach(() => {
  server = startServer();
  logged = { error: [], warn: [] };
  const logger = {
    error: (message) => logged.error.push(message),
    warn: (message) => logged.warn.push(message),
    info: () => {},
    log: () => {},
  };
  connection = rpc.createMessageConnection(
    new rpc.StreamMessageReader(server.child.stdout),
    new rpc.StreamMessageWriter(server.child.stdin),
    logger,
  );
  connection.listen();
});

afterEach(async () => {
  connection.dispose();
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
});

test('fifty echoes in flight (ids from 0)', async () => {
  const answers = await Promise.all(
    Array.from({ length: 50 }, (_, i) => connection.sendRequest('test/echo', { i, text: `echo ${i}` })),
  );
  answers.forEach((answer, i) => assert.deepEqual(answer, { i, text: `echo ${i}` }));
  assert.match(server.raw, /"id":0,/);
});

test('an unknown method is -32601', async () => {
  await assert.rejects(connection.sendRequest('nope', {}), (error) => {
    assert.equal(error.code, -32601);
    assert.equal(error.message, 'Method nope not found');
    return true;
  });
});

test('a failing handler is -32803', async () => {
  await assert.rejects(connection.sendRequest('test/fail'), (error) => {
    assert.equal(error.code, -32803);
    assert.equal(error.message, 'test/fail failed as asked');
    assert.equal(typeof error.data.line, 'number');
    return true;
  });
});

test('a cancelled request is -32800', async () => {
  const source = new rpc.CancellationTokenSource();
  const sleeping = connection.sendRequest('test/sleep', source.token);
  await new Promise((resolve) => setTimeout(resolve, 50));
  source.cancel();
  await assert.rejects(sleeping, (error) => {
    assert.equal(error.code, -32800);
    return true;
  });
});

test('the server asks the client', async () => {
  connection.onRequest('test/callClient', (params) => ({ got: params }));
  const answer = await connection.sendRequest('test/callClient', { x: 1 });
  assert.deepEqual(answer, { client: { got: { x: 1 } } });
});

test('log records reach the client while tracing, and only then', async () => {
  const traced = [];
  const tracer = { log: (message) => traced.push(message) };
  await connection.trace(rpc.Trace.Messages, tracer, { sendNotification: true });
  await connection.sendRequest('test/log', { message: 'first marker' });
  await waitFor(() => traced.some((m) => m.includes('first marker')), 10000, 'the first $/logTrace');

  await connection.trace(rpc.Trace.Off, tracer, { sendNotification: true });
  const before = (server.raw.match(/\$\/logTrace/g) || []).length;
  await connection.sendRequest('test/log', { message: 'second marker' });
  await connection.sendRequest('test/echo', 'after');
  assert.equal((server.raw.match(/\$\/logTrace/g) || []).length, before);
  assert.ok(!server.raw.includes('second marker'));
});

test('an unknown notification brings nothing back', async () => {
  const before = server.raw.length;
  await connection.sendNotification('nope/notification', { a: 1 });
  await connection.sendNotification('$/nope', { a: 1 });
  const answer = await connection.sendRequest('test/echo', { after: true });
  assert.deepEqual(answer, { after: true });
  const written = server.raw.slice(before);
  assert.equal((written.match(/Content-Length/g) || []).length, 1, written);
  assert.deepEqual(logged.error, []);
});
