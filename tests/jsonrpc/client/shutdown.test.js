// The server ends with 0 when its input ends, also in the middle of a
// message, and answers bad frames without the client library's help.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startServer, exitWithin, decodeFrames, frame, waitFor } = require('./server');

test('closing the input ends the server with 0', async () => {
  const server = startServer();
  server.child.stdin.write(frame('{"jsonrpc":"2.0","id":1,"method":"test/echo","params":1}'));
  await waitFor(() => decodeFrames(server.raw).length === 1, 10000, 'the echo');
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
});

test('closing the input inside a body ends the server with 0', async () => {
  const server = startServer();
  server.child.stdin.write('Content-Length: 100\r\n\r\n{"jsonrpc":"2.0",');
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
  assert.match(server.stderr, /inside a message/);
});

test('closing the input while a request runs ends the server with 0', async () => {
  const server = startServer();
  server.child.stdin.write(frame('{"jsonrpc":"2.0","id":1,"method":"test/sleep"}'));
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
});

test('raw frames: bad headers, bad JSON and huge lengths get -32700 and decoding goes on', async () => {
  const server = startServer();
  const inputs = [
    'Bad header line\r\n\r\n',
    frame('{"jsonrpc": "2.0", "id": '),
    'Content-Length: 1073741824\r\n\r\n{}',
  ];
  let expected = 0;
  for (const [i, input] of inputs.entries()) {
    server.child.stdin.write(input);
    server.child.stdin.write(frame(JSON.stringify({ jsonrpc: '2.0', id: 100 + i, method: 'test/echo', params: i })));
    expected += 2;
    await waitFor(() => decodeFrames(server.raw).length === expected, 10000, `the answers to input ${i}`);
    const [error, echo] = decodeFrames(server.raw).slice(expected - 2);
    assert.equal(error.id, null);
    assert.equal(error.error.code, -32700);
    assert.deepEqual(echo, { jsonrpc: '2.0', id: 100 + i, result: i });
  }
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
});

test('a closed output is a logged write failure, not SIGPIPE', async () => {
  const server = startServer();
  server.child.stdout.destroy();
  server.child.stdin.write(frame('{"jsonrpc":"2.0","id":1,"method":"test/echo","params":1}'));
  await waitFor(() => server.stderr.includes('Failed to write message'), 10000, 'the write failure');
  server.child.stdin.end();
  const { code, signal } = await exitWithin(server, 10000);
  assert.equal(signal, null);
  assert.equal(code, 0, server.stderr);
});
