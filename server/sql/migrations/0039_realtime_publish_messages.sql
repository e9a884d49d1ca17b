-- Chat messages are the live query of the client. When the messages table is
-- created after this point, its own migration publishes it the same way.
do $$
begin
  if to_regclass('public.messages') is not null then
    perform realtime.publish_table('public.messages');
  end if;
end
$$;
